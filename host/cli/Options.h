#pragma once
// A small command-line reader: `--name value` and `--flag`, with clear errors.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace host::cli {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct OptionSpec {
  std::string name;  // without the dashes
  bool takesValue;
  bool repeatable = false;
};

// A whole number from `min` to `max` given to --`option`; throws UsageError saying what is wanted.
int parseWholeNumber(const std::string& option, const std::string& text, int min, int max);

class Options {
 public:
  // Reads argv[first..argc); throws UsageError on an unknown option or a missing value.
  Options(int argc, char** argv, int first, const std::vector<OptionSpec>& accepted);

  bool has(const std::string& name) const { return values_.count(name) != 0; }
  std::optional<std::string> value(const std::string& name) const;
  std::vector<std::string> values(const std::string& name) const;
  int intValue(const std::string& name, int fallback, int min, int max) const;
  const std::vector<std::string>& positional() const { return positional_; }

 private:
  std::map<std::string, std::vector<std::string>> values_;
  std::vector<std::string> positional_;
};

}  // namespace host::cli
