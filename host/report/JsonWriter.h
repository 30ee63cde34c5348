#pragma once
// A small streaming JSON writer for the match outputs: objects and arrays, two-space indentation,
// members in the order written. Output is byte-for-byte stable, so two runs can be compared.
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace host {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void beginObject();
  void endObject();
  // An inline array keeps its items on one line: for short lists of numbers.
  void beginArray(bool inlined = false);
  void endArray();
  // The name of the next member; only inside an object.
  void key(std::string_view name);

  // Strings are taken as Latin-1 bytes (the game's text): bytes from 0x80 and control bytes are
  // written as \u00XX escapes, which are their Unicode code points, so nothing is lost.
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void value(std::int64_t number);
  void value(int number) { value(static_cast<std::int64_t>(number)); }
  // Fixed three decimals: enough for milliseconds, and the same text on every machine.
  void value(double number);
  void value(bool flag);
  void null();

  // Shorthands for a member with a scalar value.
  template <typename T>
  void member(std::string_view name, const T& v) {
    key(name);
    value(v);
  }

  // Ends the document with a newline; the writer must be back at the top level.
  void finish();

 private:
  void beforeValue();
  void newline();

  struct Level {
    bool isObject;
    bool inlined = false;
    bool empty = true;
  };
  std::ostream& out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// The JSON text of a string (with quotes), escaped as JsonWriter::value does.
std::string jsonQuoted(std::string_view latin1);

}  // namespace host
