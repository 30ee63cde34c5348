/*
 * Tests JsonWriter and parseJson together. A document with nested objects, an array, null,
 * integers, a double, a boolean, and a string holding a control byte, a Latin-1 byte, quotes and a
 * backslash is written and read back field by field. A table of malformed texts must each throw
 * JsonError.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/report/JsonReader.h"
#include "host/report/JsonWriter.h"

namespace {

TEST(Json, WrittenDocumentReadsBackWithLatin1BytesIntact) {
  std::ostringstream text;
  host::JsonWriter json(text);
  json.beginObject();
  // The literal is split so that \x05 and \xF1 stay single bytes; written as "\xF1a", the escape
  // would swallow the following letter as a hex digit.
  json.member("title", std::string("\x05" "Espa\xF1" "a \"quoted\" \\ back"));
  json.member("frames", 86400);
  json.member("ms", 0.0626);
  json.member("replay", false);
  json.key("winner");
  json.null();
  json.key("start");
  json.beginArray(true);
  json.value(7);
  json.value(86);
  json.endArray();
  json.key("empty");
  json.beginObject();
  json.endObject();
  json.endObject();
  json.finish();

  EXPECT_NE(text.str().find("\"start\": [7, 86]"), std::string::npos) << text.str();
  // 0.0626 written to three decimals becomes 0.063.
  EXPECT_NE(text.str().find("\"ms\": 0.063"), std::string::npos) << "three decimals: " << text.str();
  const host::JsonValue value = host::parseJson(text.str());
  EXPECT_EQ(value.at("title").asString(), "\x05" "Espa\xF1" "a \"quoted\" \\ back");
  EXPECT_EQ(value.at("frames").asInt(), 86400);
  EXPECT_FALSE(value.at("replay").asBool());
  EXPECT_TRUE(value.at("winner").isNull());
  ASSERT_EQ(value.at("start").asArray().size(), 2u);
  EXPECT_EQ(value.at("start").asArray()[1].asInt(), 86);
  EXPECT_TRUE(value.at("empty").members().empty());
  EXPECT_FALSE(value.has("missing"));
  // Both a missing key and reading an integer as a string must throw, not return a default.
  EXPECT_THROW(value.at("missing"), host::JsonError);
  EXPECT_THROW(value.at("frames").asString(), host::JsonError);
}

TEST(Json, ReaderRejectsWhatIsNotJson) {
  // Covers empty text, an unclosed object, a missing colon, a trailing comma, a missing comma, an
  // unterminated string, a bad literal, two top-level values, bad escapes, a lone minus, an
  // unquoted key, a raw newline inside a string, and 200 nested open brackets.
  const std::string broken[] = {
      "",          "{",           "{\"a\" 1}",     "{\"a\": 1,}", "[1 2]",  "\"open",     "{\"a\": tru}",
      "[1] [2]",   "\"\\x\"",     "\"\\u12\"",     "-",           "{1: 2}", "\"a\nb\"",
      std::string(200, '['),
  };
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    EXPECT_THROW(host::parseJson(text), host::JsonError);
  }
}

}  // namespace
