/*
 * Checks a JSON value type and the reader laid over it. Most tests parse text or build a value,
 * then compare what Dump writes, because Dump shows member order and number kind that a plain read
 * would hide. The reader tests go down from a named source through keys and indexes and match the
 * whole error message, path included.
 */
#include "engine/core/json.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/core/json_reader.h"

namespace lorvane {
namespace {

TEST(Json, TextSurvivesARoundTripWithItsOrderAndNumberKinds) {
  // 2^53 + 1 and the two 64-bit limits would change if integers went through a double, and 5.0 and
  // -0.0 must keep their fraction and sign.
  for (const char* text : {
           R"({"z":1,"a":[true,false,null],"m":{},"e":[]})",
           R"([18446744073709551615,-9223372036854775808,9007199254740993,5.0,-0.0,0.1,1e+300])",
           R"("é€😀 \"quoted\" \\ \n\t\u0000\u001f")",
       }) {
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text).DumpIndented()).Dump(), text);
  }
}

TEST(Json, WhatJsonCannotHoldIsWrittenSoThatItStillParses) {
  EXPECT_EQ(Json(std::numeric_limits<double>::infinity()).Dump(), "null");
  // These are truncated sequences, overlong forms, a UTF-16 surrogate and a code point past
  // U+10FFFF, none of them valid UTF-8.
  for (const char* broken :
       {"a\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\x80\x80", "\xE2\x82"}) {
    EXPECT_THAT(Json::Parse(Json(broken).Dump()).Text(), testing::HasSubstr("\uFFFD"));
  }
}

TEST(Json, RefusesMalformedAndBottomlessText) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Json::TryParse(nested(Json::MaxDepth)));
  // The explicit length 3 keeps the NUL inside the text; a parser that stopped there would accept
  // the plain 1 before it.
  for (const std::string& text : std::vector<std::string>{
           "", "{", "[1,]", "{} x", "1e999", "\"\xFF\"", {"1\0x", 3}, nested(Json::MaxDepth + 1)}) {
    EXPECT_FALSE(Json::TryParse(text)) << text;
  }
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndLastValue) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":{"c":3}})").Dump(), R"({"a":{"c":3},"b":2})");
}

TEST(Json, ReadsFallBackWhenAbsentOfAnotherKindOrTooLarge) {
  const Json json = Json::Object{{"big", 1LL << 40}, {"half", 0.5}, {"list", Json::Array{-7, "x"}}};
  EXPECT_EQ(json["big"].Or<std::int64_t>(0), 1LL << 40);
  // 2^40 does not fit an int, so the fallback comes back rather than a truncated value.
  EXPECT_EQ(json["big"].Or(3), 3);
  EXPECT_EQ(json["half"].Or(3), 3);
  EXPECT_EQ(json["list"][0].Or(0.0), -7.0);
  EXPECT_EQ(json["list"][0].Or(1U), 1U);
  EXPECT_EQ(json["list"][1].Or(""), "x");
  // A missing member can itself be indexed, so a chain of lookups needs no check at each step.
  EXPECT_EQ(json["none"]["deeper"][9].Or("fallback"), "fallback");
}

TEST(Json, EditsInPlaceAndComparesWithoutRegardToMemberOrder) {
  Json json;
  json.Set("a", 1).Set("gone", 2).Merge(Json::Object{{"b", Json::Object{{"x", 1}}}, {"a", 4}});
  json.Erase("gone");
  EXPECT_EQ(json, Json::Parse(R"({"b":{"x":1},"a":4})"));
  // 4 and 4.0 differ in number kind, which is enough to make the values unequal.
  EXPECT_NE(json, Json::Parse(R"({"b":{"x":1},"a":4.0})"));
  // The new value lives inside the one being replaced, so it must be secured before the old tree
  // is released.
  json = json["b"];
  EXPECT_EQ(json.Dump(), R"({"x":1})");
  EXPECT_THROW(json.Append(1), JsonError);
}

TEST(JsonReader, ErrorsNameTheSourceAndTheField) {
  const JsonReader packs =
      JsonReader::Parse(R"({"packs":[{"coins":5},{"coins":"many"}]})", "shop.json")["packs"];
  const auto fails = [](const char* message) {
    return testing::ThrowsMessage<JsonError>(testing::StrEq(message));
  };
  const JsonReader first = packs.Items()[0];

  EXPECT_EQ(first.Get<int>("coins"), 5);
  EXPECT_EQ(first.Get("id", "none"), "none");
  EXPECT_THAT([&] { first["id"]; }, fails("shop.json: packs[0].id: missing"));
  EXPECT_THAT([&] { first["coins"].AtLeast(6); }, fails("shop.json: packs[0].coins: must be at least 6"));
  // The default covers only an absent field; one that is present with the wrong kind still throws.
  EXPECT_THAT([&] { packs.Items()[1].Get("coins", 0); },
              fails("shop.json: packs[1].coins: expected an integer in range"));
  EXPECT_THAT([&] { packs.Find("coins"); }, fails("shop.json: packs: expected an object"));
  // The bad bracket is at offset 1, so the reported position counts from one.
  EXPECT_THAT([] { JsonReader::Parse("{]", "shop.json"); }, fails("shop.json: malformed JSON at byte 2"));
}

}  // namespace
}  // namespace lorvane
