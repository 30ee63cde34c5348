/*
 * Splits argv into named options and positional words, checking each `--name` against the accepted
 * specs as it goes, and keeps every value under its name in the order given. Lookups read that map
 * afterwards: value gives the last value, values gives all of them, and intValue parses the last
 * one with parseWholeNumber's range check.
 */
#include "host/cli/Options.h"

#include <charconv>

namespace host::cli {

Options::Options(int argc, char** argv, int first, const std::vector<OptionSpec>& accepted) {
  for (int i = first; i < argc; ++i) {
    const std::string arg = argv[i];
    // A lone "--" and any word not starting with "--" are positional, so "--" is kept as a
    // positional word and does not end option parsing.
    if (arg.rfind("--", 0) != 0 || arg == "--") {
      positional_.push_back(arg);
      continue;
    }
    const std::string name = arg.substr(2);
    const OptionSpec* known = nullptr;
    for (const OptionSpec& candidate : accepted)
      if (candidate.name == name) known = &candidate;
    if (known == nullptr) throw UsageError("unknown option " + arg);
    if (!known->repeatable && has(name)) throw UsageError("option " + arg + " given twice");
    if (known->takesValue) {
      if (i + 1 >= argc) throw UsageError("option " + arg + " needs a value");
      values_[name].push_back(argv[++i]);
    } else {
      // A flag records an empty string so that has() finds it; value() then returns "" rather than
      // nothing.
      values_[name].push_back("");
    }
  }
}

std::optional<std::string> Options::value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

std::vector<std::string> Options::values(const std::string& name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? std::vector<std::string>{} : it->second;
}

int parseWholeNumber(const std::string& option, const std::string& text, int min, int max) {
  int result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // The end check rejects trailing text such as "12x", which from_chars alone would read as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || result < min || result > max)
    throw UsageError("--" + option + " wants a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not '" + text + "'");
  return result;
}

int Options::intValue(const std::string& name, int fallback, int min, int max) const {
  const auto text = value(name);
  return text ? parseWholeNumber(name, *text, min, max) : fallback;
}

}  // namespace host::cli
