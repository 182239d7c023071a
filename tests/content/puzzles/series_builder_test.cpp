/*
 * Checks how puzzles are built from a fixed stock of words and how a packed puzzle gets its hash.
 * The builder keeps state between calls: words that went into one puzzle are not used again, so a
 * call that succeeded once can throw the next time.
 */
#include "content/puzzles/series_builder.h"

#include <gtest/gtest.h>

#include "content/content_error.h"
#include "content/package/language_content.h"

namespace lorvane::content {
namespace {

TEST(SeriesBuilder, ComposesTheGivenWordsInTheirOrder) {
  const std::vector<Word> words{U"CAT", U"ACT"};
  const auto layout = SeriesBuilder(Series::Main, words, 1).Compose(words);
  ASSERT_EQ(layout.Words.size(), 2);
  EXPECT_TRUE(layout.Words[0].Text == U"CAT" && layout.Words[1].Text == U"ACT");
  EXPECT_NE(layout.Words[0].IsHorizontal, layout.Words[1].IsHorizontal);
}

TEST(SeriesBuilder, FailsRatherThanRepeatOrLeaveOut) {
  const std::vector<Word> words{U"STAR", U"ART", U"RAT", U"TAR", U"ELK", U"EMU", U"GNU", U"YAK"};
  SeriesBuilder builder(Series::Main, words, 1);
  // CAT and DOG have no letter in common, so no crossing can join them.
  EXPECT_THROW(builder.Compose({U"CAT", U"DOG"}), ContentError);
  EXPECT_EQ(builder.Generate().Words.size(), 3);
  EXPECT_THROW(builder.Generate(), ContentError);
}

TEST(PackPuzzle, HashChangesWithWordsOrderPlacesAndPosition) {
  std::set<std::uint64_t> hashes;
  const auto add = [&](std::vector<PlacedWord> words, Series series = Series::Main, std::size_t index = 0,
                       data::Language language = data::Language::En) {
    // The insertion reports false for a hash that is already in the set, so each puzzle is
    // compared with all those added before it.
    EXPECT_TRUE(hashes.insert(PackPuzzle({std::move(words)}, language, series, index).hash).second);
  };
  const PlacedWord cat{U"CAT"};
  const PlacedWord act{U"ACT", 1, 0, false};
  add({cat, act});
  // Same words on the same cells as the first puzzle; the stored order alone must change the hash.
  add({act, cat});
  add({cat, {U"ART", 1, 0, false}});
  add({cat, {U"ACT", 2, 0, false}});
  add({cat, act}, Series::Daily);
  add({cat, act}, Series::Main, 1);
  add({cat, act}, Series::Main, 0, data::Language::Fr);
}

}  // namespace
}  // namespace lorvane::content
