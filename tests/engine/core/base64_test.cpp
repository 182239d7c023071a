/*
 * Checks base64 both ways on zero to four bytes, and that Decode gives nullopt for wrong padding
 * or foreign characters.
 */
#include "engine/core/base64.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

using namespace std::string_literals;

TEST(Base64, RoundTripsEveryAmountOfPadding) {
  // The s suffix keeps the zero bytes, at which a plain literal would end.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\0\xFF\xFE\0"s, "AP/+AA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64::Encode(bytes), text);
    EXPECT_EQ(base64::Decode(text), bytes);
  }
  EXPECT_EQ(base64::Decode(" Zm\r\n9v\n"), "foo");
}

TEST(Base64, RefusesAnythingElse) {
  for (const char* text :
       {"Zg", "Zg=", "Z===", "====", "Zg=v", "Zg==Zm9v", "Zm9*", "Zm9v----", "Zm\xC3\xA9"}) {
    EXPECT_EQ(base64::Decode(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace lorvane
