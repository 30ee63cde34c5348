/*
 * Streams JSON to an ostream, with a stack of open containers deciding commas, line breaks and
 * indentation: every value passes through beforeValue, every member name through key, and the
 * begin and end calls push and pop the stack.
 */
#include "host/report/JsonWriter.h"

#include <cassert>
#include <cstdio>
#include <string>

namespace host {

std::string jsonQuoted(std::string_view latin1) {
  std::string out = "\"";
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

void JsonWriter::newline() {
  out_ << '\n';
  for (std::size_t i = 0; i < levels_.size(); ++i) out_ << "  ";
}

void JsonWriter::beforeValue() {
  // A value right after its key stays on the key's line, with no comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  assert(!levels_.back().isObject && "a member of an object needs its key first");
  const bool first = levels_.back().empty;
  levels_.back().empty = false;
  // Inline arrays separate items with ", " on one line, giving [3, 7].
  if (levels_.back().inlined) {
    if (!first) out_ << ", ";
    return;
  }
  // In a block container, the comma ends the previous item and each item gets its own line,
  // indented by depth.
  if (!first) out_ << ',';
  newline();
}

void JsonWriter::key(std::string_view name) {
  assert(!levels_.empty() && levels_.back().isObject && !afterKey_);
  if (!levels_.back().empty) out_ << ',';
  levels_.back().empty = false;
  newline();
  out_ << jsonQuoted(name) << ": ";
  afterKey_ = true;
}

void JsonWriter::beginObject() {
  beforeValue();
  out_ << '{';
  levels_.push_back({true});
}

void JsonWriter::beginArray(bool inlined) {
  beforeValue();
  out_ << '[';
  levels_.push_back({false, inlined});
}

void JsonWriter::endObject() {
  assert(!levels_.empty() && levels_.back().isObject);
  const bool empty = levels_.back().empty;
  // Popping first puts the closing brace at the parent's indentation; an empty object stays "{}".
  levels_.pop_back();
  if (!empty) newline();
  out_ << '}';
}

void JsonWriter::endArray() {
  assert(!levels_.empty() && !levels_.back().isObject);
  const bool breakLine = !levels_.back().empty && !levels_.back().inlined;
  levels_.pop_back();
  if (breakLine) newline();
  out_ << ']';
}

void JsonWriter::value(std::string_view text) {
  beforeValue();
  out_ << jsonQuoted(text);
}

void JsonWriter::value(std::int64_t number) {
  beforeValue();
  out_ << number;
}

void JsonWriter::value(double number) {
  beforeValue();
  char text[64];
  // 1.5 is written as 1.500, never in exponent form.
  std::snprintf(text, sizeof text, "%.3f", number);
  out_ << text;
}

void JsonWriter::value(bool flag) {
  beforeValue();
  out_ << (flag ? "true" : "false");
}

void JsonWriter::null() {
  beforeValue();
  out_ << "null";
}

void JsonWriter::finish() {
  assert(levels_.empty());
  out_ << '\n';
}

}  // namespace host
