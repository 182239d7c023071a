/*
 * Pins the packed archive of a word list: a tag, a version, a four-byte count, then words packed
 * bit by bit.
 */
#include "data/words/coded_word_serializer.h"

#include <gtest/gtest.h>

#include "engine/core/base64.h"
#include "support/engine/loop_test.h"

namespace lorvane::data::CodedWordSerializer {
namespace {

using namespace std::string_literals;
using WordSetArchive = LoopTest;

CodedWord English(std::string_view text) { return {text, Language::En}; }

TEST_F(WordSetArchive, KeepsItsStoredLayout) {
  EXPECT_EQ(base64::Decode(Encode({})), "ZUBD\1\0\0\0\0"s);
  // Length 3, then the codes 1, 2 and 3: 0011 000001 000010 000011, and two bits of padding.
  EXPECT_EQ(base64::Decode(Encode(CodedWordList{English("TAO")})), "ZUBD\1\0\0\0\1\x30\x42\x0C"s);
}

TEST_F(WordSetArchive, GivesBackTheWordsInOrderWithoutTheEmptyOnes) {
  // Ten letters is the longest word that fits. The empty one takes no place in the result, so
  // later words move up.
  const CodedWordList words{English("QUIZZICALS"), English(""), English("E"), English("CAT")};
  EXPECT_EQ(Decode(Encode(words)), (CodedWordList{words[0], words[2], words[3]}));
}

TEST_F(WordSetArchive, StopsAtTheEndOfTheDataWhateverTheCountSays) {
  // The two bytes hold length 3 and the codes for T and A. The missing third code reads as 0,
  // which is E, and decoding then ends despite the huge count.
  EXPECT_EQ(Decode(base64::Encode("ZUBD\1\xFF\xFF\xFF\xFF\x30\x42"s)), CodedWordList{English("TAE")});
}

TEST_F(WordSetArchive, AnythingElseIsLoggedAndHoldsNoWords) {
  // A valid count and word follow each wrong header, so the header alone causes the rejection.
  const std::string body = "\0\0\0\1\x30\x42\x0C"s;
  for (const std::string& text :
       {base64::Encode("ZUBE\1" + body), base64::Encode("ZUBD\2" + body), "?!"s, ""s}) {
    EXPECT_EQ(Decode(text), CodedWordList{});
    EXPECT_EQ(Log.TakeErrors(), std::vector{"Could not read Validate WordSetArchiveHeader"s});
  }
}

}  // namespace
}  // namespace lorvane::data::CodedWordSerializer
