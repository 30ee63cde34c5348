/*
 * Parses JSON text into JsonValue trees, read back through typed accessors that throw JsonError on
 * a kind mismatch. Parser is recursive descent over a string_view with one byte position:
 * parseValue picks a branch by the first byte, and every failure throws with that position.
 * Objects keep their members in text order as pairs, so lookups are linear, duplicate names are
 * kept, and has and at find the first. readJsonFile loads a whole file and puts its path in front
 * of any error.
 */
#include "host/report/JsonReader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace host {

// ---- JsonValue ----

void JsonValue::expect(Kind kind, const char* what) const {
  if (kind_ != kind) throw JsonError(std::string("JSON value is not ") + what);
}

bool JsonValue::asBool() const {
  expect(Kind::Bool, "a boolean");
  return bool_;
}

double JsonValue::asNumber() const {
  expect(Kind::Number, "a number");
  return number_;
}

int JsonValue::asInt() const {
  // 3.0 passes; 3.5, 1e10 and NaN (NaN != floor(NaN)) throw.
  const double number = asNumber();
  if (number != std::floor(number) || number < -2147483648.0 || number > 2147483647.0)
    throw JsonError("JSON number is not a whole int");
  return static_cast<int>(number);
}

const std::string& JsonValue::asString() const {
  expect(Kind::String, "a string");
  return string_;
}

const std::vector<JsonValue>& JsonValue::asArray() const {
  expect(Kind::Array, "an array");
  return array_;
}

const std::vector<std::pair<std::string, JsonValue>>& JsonValue::members() const {
  expect(Kind::Object, "an object");
  return members_;
}

bool JsonValue::has(const std::string& name) const {
  // Linear over the members; the first equal name counts.
  for (const auto& [key, value] : members())
    if (key == name) return true;
  return false;
}

const JsonValue& JsonValue::at(const std::string& name) const {
  for (const auto& [key, value] : members())
    if (key == name) return value;
  throw JsonError("JSON object has no member \"" + name + "\"");
}

JsonValue JsonValue::makeBool(bool flag) {
  JsonValue v;
  v.kind_ = Kind::Bool;
  v.bool_ = flag;
  return v;
}

JsonValue JsonValue::makeNumber(double number) {
  JsonValue v;
  v.kind_ = Kind::Number;
  v.number_ = number;
  return v;
}

JsonValue JsonValue::makeString(std::string text) {
  JsonValue v;
  v.kind_ = Kind::String;
  v.string_ = std::move(text);
  return v;
}

JsonValue JsonValue::makeArray(std::vector<JsonValue> items) {
  JsonValue v;
  v.kind_ = Kind::Array;
  v.array_ = std::move(items);
  return v;
}

JsonValue JsonValue::makeObject(std::vector<std::pair<std::string, JsonValue>> members) {
  JsonValue v;
  v.kind_ = Kind::Object;
  v.members_ = std::move(members);
  return v;
}

// ---- Parser ----

namespace {

// Deep enough for any summary; a bound keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Anything but whitespace after the value fails: "1 2" fails at byte 2.
  JsonValue document() {
    JsonValue value = parseValue(0);
    skipSpace();
    if (pos_ != text_.size()) fail("text after the JSON value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw JsonError("JSON: " + what + " at byte " + std::to_string(pos_));
  }

  void skipSpace() {
    // Only the four JSON whitespace bytes are skipped.
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }

  bool consume(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void require(char c) {
    if (!consume(c)) fail(std::string("expected '") + c + "'");
  }

  bool word(std::string_view w) {
    // substr stops at the end of the text, so a cut-off literal just does not match.
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  JsonValue parseValue(int depth) {
    // Each object or array level adds one, so nesting past 64 levels fails.
    if (depth > kMaxDepth) fail("nesting too deep");
    skipSpace();
    if (pos_ >= text_.size()) fail("unexpected end");
    const char c = text_[pos_];
    if (c == '{') return parseObject(depth);
    if (c == '[') return parseArray(depth);
    if (c == '"') return JsonValue::makeString(parseString());
    if (word("true")) return JsonValue::makeBool(true);
    if (word("false")) return JsonValue::makeBool(false);
    if (word("null")) return JsonValue::makeNull();
    // Anything not recognised above ends here and fails as "expected a value" if it is not a
    // number.
    return parseNumber();
  }

  JsonValue parseObject(int depth) {
    ++pos_;
    std::vector<std::pair<std::string, JsonValue>> members;
    // The empty object is handled first; the loop below needs at least one member.
    if (consume('}')) return JsonValue::makeObject(std::move(members));
    do {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a member name");
      std::string name = parseString();
      require(':');
      members.emplace_back(std::move(name), parseValue(depth + 1));
    } while (consume(','));
    require('}');
    return JsonValue::makeObject(std::move(members));
  }

  JsonValue parseArray(int depth) {
    ++pos_;
    std::vector<JsonValue> items;
    if (consume(']')) return JsonValue::makeArray(std::move(items));
    // A trailing comma in an array leaves ']' for parseValue, which fails it through parseNumber.
    do items.push_back(parseValue(depth + 1));
    while (consume(','));
    require(']');
    return JsonValue::makeArray(std::move(items));
  }

  std::string parseString() {
    ++pos_;  // the opening quote
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') return out;
      // Raw bytes below 0x20 are rejected; bytes from 0x80 up pass through unchanged.
      if (static_cast<unsigned char>(c) < 0x20) fail("control byte in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) fail("unterminated escape");
      const char e = text_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          unsigned code = 0;
          const auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + std::min(pos_ + 4, text_.size()), code, 16);
          if (error != std::errc() || end != text_.data() + pos_ + 4) fail("bad \\u escape");
          pos_ += 4;
          out += code <= 0xFF ? static_cast<char>(code) : '?';
          break;
        }
        default: fail("bad escape");
      }
    }
  }

  JsonValue parseNumber() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos) ++pos_;
    double number = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, number);
    if (start == pos_ || error != std::errc() || end != text_.data() + pos_) {
      // Reset so that the error names the byte where the bad value starts.
      pos_ = start;
      fail("expected a value");
    }
    return JsonValue::makeNumber(number);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

JsonValue parseJson(std::string_view text) { return Parser(text).document(); }

JsonValue readJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Binary mode keeps the bytes as they are in the file.
  if (!in) throw JsonError(path + ": cannot open");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return parseJson(text.str());
  } catch (const JsonError& error) {
    throw JsonError(path + ": " + error.what());
  }
}

}  // namespace host
