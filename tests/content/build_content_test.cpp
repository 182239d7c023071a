/*
 * Checks the content package on disk, and that a build made here gives the same content again.
 * Packaged reads a file of the package, and the two helpers after it decode a word list or a group
 * of puzzles. The tests need a package made beforehand and, for the Dutch build, the word lists in
 * LORVANE_WORD_LISTS.
 */
#include "content/build_content.h"

#include <gmock/gmock.h>

#include "content/content_error.h"
#include "content/package/package_files.h"
#include "content/validation/puzzle_rules.h"
#include "data/package/asset_format.h"
#include "data/package/content_catalog.h"
#include "data/package/package_layout.h"
#include "data/puzzle/puzzle_group.h"
#include "data/words/corpus_data.h"
#include "data/words/definition.h"
#include "engine/core/packaged.h"

namespace lorvane::content {
namespace {

using data::Language;
using testing::HasSubstr;

std::string Packaged(const std::string& path) { return ReadWholeFile(PackagedFolder() / path); }

data::CorpusDataWithBaseWords PackagedWordList(Language language) {
  return data::DecodeAsset<data::CorpusDataWithBaseWords>(Packaged(data::WordListPath(language)));
}

// The index is that of a puzzle, not of a group: MainLevelCount - 1 gives the group that holds the
// last puzzle. A key missing from the catalogue makes value() throw.
std::vector<data::PuzzleData> PackagedGroup(Language language, bool isDaily, int index) {
  const auto catalog = data::ContentCatalog::Decode(Packaged(data::CataloguePath()));
  const auto group = catalog.Locate(data::PuzzleGroupKey(language, isDaily, index));
  return data::DecodeAsset<data::PuzzleGroup>(group.value()).Datas;
}

TEST(BuildContent, NamesThePackageOfAMissingSource) {
  EXPECT_THAT([] { BuildContent(std::array{Language::En}, {.SystemPrefix = "/nowhere"}); },
              testing::ThrowsMessage<ContentError>(HasSubstr("install the package onboard-data")));
}

// The package was made on other threads beside six more languages, and perhaps by another build.
TEST(BuildContent, MakesTheSameBytesAgain) {
  const auto dutch = BuildContent(std::array{Language::Nl}, {.ListsFolder = LORVANE_WORD_LISTS});
  const auto path = data::WordListPath(Language::Nl);
  // Compared with == inside EXPECT_TRUE, so a difference does not print the whole file.
  EXPECT_TRUE(EncodePackage(dutch).at(path) == Packaged(path));
  EXPECT_TRUE(dutch[0].Main.back() == PackagedGroup(Language::Nl, false, MainLevelCount - 1).back());
  EXPECT_TRUE(dutch[0].Daily.back() == PackagedGroup(Language::Nl, true, DailyPuzzleCount - 1).back());
}

TEST(PackagedContent, GrowsHarderAndVariesInEveryLanguage) {
  const auto meanWords = [](const std::vector<data::PuzzleData>& puzzles) {
    std::size_t words = 0;
    for (const auto& puzzle : puzzles) words += puzzle.codedWords.size();
    // Rounds down, so a true mean of 5.9 still passes as 5, while 8 needs at least 8.0. The list
    // must not be empty.
    return words / puzzles.size();
  };
  for (const auto language : data::PackagedLanguages) {
    SCOPED_TRACE(data::LanguageName(language));
    const auto early = PackagedGroup(language, false, 0);
    const auto late = PackagedGroup(language, false, 1900);
    EXPECT_EQ(data::PuzzleData::RackOf(early[0].codedWords).size(), 3);
    EXPECT_LE(meanWords(early), 5);
    EXPECT_GE(meanWords(late), 8);
    EXPECT_GE(std::ranges::count_if(early, &data::PuzzleData::HasBounty), 20);
    EXPECT_GE(std::ranges::count_if(early, IsColumnPuzzle), 5);
  }
}

TEST(PackagedContent, AddressesLeadToTheDefinitions) {
  const std::vector<std::tuple<Language, std::string, std::string>> cases{
      {Language::En, "cats", "feline"},     {Language::Fr, "maisons", "« maison »"},
      {Language::De, "häufig", "meistens"}, {Language::Es, "niños", "«niño»"},
      {Language::Pt, "casa", "habitação"},  {Language::It, "mangia", "«mangiare»"}};
  for (const auto& [language, word, expected] : cases) {
    const auto wordList = PackagedWordList(language);
    const auto address = wordList.GetCorpusWithBaseWords()->GetDefinitionAddress({word, language});
    // The address counts bytes, which matters where accented letters take more than one. An
    // inflected word leads to a text that names its base form, as maisons does to maison.
    const auto record = Packaged(wordList.filePath).substr(address.Offset, address.Len);
    EXPECT_THAT(data::Definitions::ParseRecord(record).Text, HasSubstr(expected));
  }
  // Dutch has no base words and so no row in the table above.
  EXPECT_FALSE(PackagedWordList(Language::Nl).HasBaseWords());
}

}  // namespace
}  // namespace lorvane::content
