/*
 * Checks how puzzles are cut into groups, stored under keys and read back, and that damaged bytes
 * are refused. A catalogue is written, encoded and decoded before its assets are looked up, so the
 * tests cover the whole path from puzzles to bytes and back. Equal values after decoding show that
 * no field was lost.
 */
#include "data/package/content_catalog.h"

#include <gtest/gtest.h>

#include "data/codec/byte_stream.h"
#include "data/package/asset_format.h"
#include "data/package/package_layout.h"
#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_group.h"
#include "data/words/corpus_data.h"
#include "support/data/puzzles.h"

namespace lorvane::data {
namespace {

TEST(ContentCatalog, CutsEachSeriesIntoGroupsOfAHundred) {
  std::vector mainPuzzles(246, PuzzleBuilder(Language::Es).Down("AÑO", 1, 2).Bounty("NO").Build());
  // The puzzles are otherwise identical; a running hash lets the comparison notice a group that
  // starts at the wrong one.
  for (std::uint64_t hash = 0; PuzzleData & puzzle : mainPuzzles) puzzle.hash = hash++;
  ContentCatalog written;
  written.AddLanguage(Language::Es, mainPuzzles, std::span(mainPuzzles).first(100));

  const auto catalog = ContentCatalog::Decode(written.Encode());

  EXPECT_EQ(DecodeAsset<LevelDesignData>(catalog.Locate("es/ld").value()), (LevelDesignData{246, 100}));
  // Index 245 falls in the group that starts at 200, which holds the last 46 puzzles.
  EXPECT_EQ(PuzzleGroupKey(Language::Es, false, 245), "es/200");
  EXPECT_EQ(DecodeAsset<PuzzleGroup>(catalog.Locate("es/200").value()),
            (PuzzleGroup{.Datas = {mainPuzzles.begin() + 200, mainPuzzles.end()}, .StartIndex = 200}));
  EXPECT_TRUE(DecodeAsset<PuzzleGroup>(catalog.Locate("es/daily/0").value()).IsDaily);
  // Exactly 100 daily puzzles fill one group, and no empty second group may follow.
  EXPECT_FALSE(catalog.Locate("es/daily/100"));
}

template <class Asset>
void ExpectRoundTripAndNoShortRead(const Asset& asset) {
  const std::string bytes = EncodeAsset(asset);
  EXPECT_EQ(DecodeAsset<Asset>(bytes), asset);
  // Cuts the bytes at each length from nothing to one short of the end, so that each field is
  // broken off once.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(DecodeAsset<Asset>(bytes.substr(0, size)), FormatError) << size;
  }
}

TEST(AssetFormat, RefusesAnAssetCutShort) {
  ExpectRoundTripAndNoShortRead(PuzzleGroup{.Datas = {SmallCrosswordWithBounty()}, .IsDaily = true});
  ExpectRoundTripAndNoShortRead(CorpusDataWithBaseWords{.words = {3, 4},
                                                        .baseWordsAddress = {5, 1LL << 40},
                                                        .baseWordsLen = {7, 8},
                                                        .language = Language::It,
                                                        .filePath = "it.bin"});
}

TEST(AssetFormat, RefusesAnotherKindOfAssetOrADamagedWord) {
  PuzzleGroup group{.Datas = {SmallCrossword()}};
  // Both are valid assets, but bytes of one kind must not be read as another.
  EXPECT_THROW(DecodeAsset<LevelDesignData>(EncodeAsset(group)), FormatError);
  // The letter code 63 makes a coded word that does not survive the round trip; it must raise an
  // error instead of giving some other word.
  group.Datas[0].codedWords[0].codedWord = CodedWord::ConcatenateEncodedLetter({}, 63).Word;
  EXPECT_THROW(DecodeAsset<PuzzleGroup>(EncodeAsset(group)), FormatError);
}

}  // namespace
}  // namespace lorvane::data
