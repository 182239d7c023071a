/*
 * Tests counting, cutting, repairing, casing and trimming of UTF-8 text, where a letter may take
 * several bytes.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(Utf8, CountsAndCutsByLetter) {
  EXPECT_EQ(utf8::Length("AÑO€😀"), 5u);
  EXPECT_EQ(utf8::Letters("ÄÑ"), (std::vector<std::string>{"Ä", "Ñ"}));
  EXPECT_EQ(utf8::Substring("février", 0, 3), "fév");
  EXPECT_EQ(utf8::Substring("mai", 5, 3), "");
}

TEST(Utf8, AnEmojiIsTwoUtf16UnitsAndIsNeverCutInHalf) {
  EXPECT_EQ(utf8::Utf16Length("é😀"), 3u);
  // One unit is left after é but the emoji needs two, so it is dropped whole.
  EXPECT_EQ(utf8::TruncateUtf16("é😀a", 2), "é");
  EXPECT_EQ(utf8::TruncateUtf16("é😀a", 3), "é😀");
}

TEST(Utf8, DamagedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(utf8::Sanitize("a\xFFz"), "a\uFFFDz");
  // A sequence cut short becomes one replacement, while 0xC0 can never start one, so both bytes
  // below are replaced.
  EXPECT_EQ(utf8::Sanitize("a\xE2\x82"), "a\uFFFD");
  EXPECT_EQ(utf8::Sanitize("\xC0\xAF"), "\uFFFD\uFFFD");
  EXPECT_EQ(utf8::Encode(char32_t{0xD800}), "\uFFFD");
}

TEST(Utf8, CasingKeepsTheLength) {
  // ß stays as it is, since SS would make the text longer.
  EXPECT_EQ(utf8::ToUpper("cœur żółć straße"), "CŒUR ŻÓŁĆ STRAßE");
  EXPECT_EQ(utf8::ToLower("AÑO"), "año");
}

TEST(Utf8, TrimsEveryKindOfSpace) {
  EXPECT_EQ(utf8::Trim("\u00A0 a b\t\n"), "a b");
  EXPECT_EQ(utf8::Trim("  "), "");
}

}  // namespace
}  // namespace lorvane
