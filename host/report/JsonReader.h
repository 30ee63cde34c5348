#pragma once
// A small JSON reader for the outputs this program writes itself (the batch runner reads each
// match's summary back). Strict: anything that is not JSON is a JsonError with its byte offset.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }

  // Typed reads; each throws JsonError when the value is of another kind.
  bool asBool() const;
  double asNumber() const;
  int asInt() const;  // a number without fraction that fits an int
  // Strings come back as Latin-1 bytes: \u00XX escapes become one byte; code points above 0xFF
  // are not this program's and read as '?'.
  const std::string& asString() const;
  const std::vector<JsonValue>& asArray() const;

  // Object members: `has`, and `at`, which throws JsonError naming a missing member.
  bool has(const std::string& name) const;
  const JsonValue& at(const std::string& name) const;
  const std::vector<std::pair<std::string, JsonValue>>& members() const;

  static JsonValue makeNull() { return {}; }
  static JsonValue makeBool(bool flag);
  static JsonValue makeNumber(double number);
  static JsonValue makeString(std::string text);
  static JsonValue makeArray(std::vector<JsonValue> items);
  static JsonValue makeObject(std::vector<std::pair<std::string, JsonValue>> members);

 private:
  void expect(Kind kind, const char* what) const;

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<JsonValue> array_;
  std::vector<std::pair<std::string, JsonValue>> members_;
};

// Parses a whole document; throws JsonError.
JsonValue parseJson(std::string_view text);
// Reads and parses a file; throws JsonError naming the file.
JsonValue readJsonFile(const std::string& path);

}  // namespace host
