/*
 * Checks the rules that puzzles, a language's content and a finished catalogue must meet before
 * they ship. Each test starts from sound data or changes it in chosen places, then looks for the
 * message that names the change. Most messages are matched with Contains, because one bad layout
 * may break several rules at once.
 */
#include <gmock/gmock.h>

#include "content/validation/content_rules.h"
#include "content/validation/package_rules.h"
#include "data/package/asset_format.h"
#include "data/package/content_catalog.h"
#include "data/puzzle/puzzle_group.h"

namespace lorvane::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

PlacedWord Across(Word text, int x, int y) { return {std::move(text), x, y, true}; }
PlacedWord Down(Word text, int x, int y) { return {std::move(text), x, y, false}; }
PlacedWord Bounty(Word text, int y) { return {std::move(text), 0, y, true, true}; }

data::PuzzleData PuzzleOf(const std::vector<PlacedWord>& words) {
  Layout layout;
  for (const auto& word : words) layout.Add(word);
  return PackPuzzle(layout, data::Language::En, Series::Main, 0);
}

// STAR fills row 0 from column 0 to 3. ART runs down column 2 and shares the A, ending in row 2;
// most cases below add a third word to this pair.
const PlacedWord Star = Across(U"STAR", 0, 0);
const PlacedWord Art = Down(U"ART", 2, 0);

TEST(PuzzleRules, AcceptSoundPuzzles) {
  EXPECT_THAT(CheckPuzzle(PuzzleOf({Star, Art, Bounty(U"RAT", 4)}), 2), IsEmpty());
  // Without any crossing the words form a list with one word to a row, and here the bounty word
  // need not be at the bottom.
  EXPECT_THAT(CheckPuzzle(PuzzleOf({Across(U"ART", 0, 0), Bounty(U"RAT", 1), Across(U"STAR", 0, 2)}), 2),
              IsEmpty());
}

TEST(PuzzleRules, CatchEachFault) {
  // SONIC adds four letters to the four of STAR, which makes a rack of eight. TAR in column 1 does
  // cross STAR, but it also lies right beside ART. TAR in row 2 takes the T of ART, whose A is
  // already shared, so ART keeps just its R. The shifted pair leaves column 0 empty. The bounty
  // word TAR is stored last but sits in row 2, beside the crossword and not below it.
  const std::vector<std::pair<std::string, std::vector<PlacedWord>>> cases{
      {"no words", {}},
      {"clashes", {Star, Down(U"RAT", 2, 0)}},
      {"twice", {Star, Down(U"STAR", 0, 0)}},
      {"too short", {Star, Down(U"AT", 2, 0)}},
      {"rack is too large", {Star, Down(U"SONIC", 0, 0)}},
      {"does not cross", {Star, Art, Down(U"TAR", 1, 0)}},
      {"does not cross", {Star, Art, Across(U"RAT", 4, 0)}},
      {"does not cross", {Across(U"STARS", 0, 0), Art, Star}},
      {"cut off", {Star, Art, Across(U"RAT", 0, 4)}},
      {"cells of its own", {Star, Art, Across(U"TAR", 2, 2)}},
      {"box", {Across(U"STAR", 1, 0), Down(U"ART", 3, 0)}},
      {"board is too large", {Star, Art, Bounty(U"RAT", 10)}},
      {"several bounty", {Star, Art, Bounty(U"RAT", 4), Bounty(U"TAR", 6)}},
      {"not stored last", {Star, Bounty(U"RAT", 4), Art}},
      {"not stored last", {Star, Art, Bounty(U"TAR", 2)}},
      {"one to a row", {Star, Across(U"ART", 0, 1)}},
  };
  for (const auto& [fault, words] : cases)
    EXPECT_THAT(CheckPuzzle(PuzzleOf(words), 2), Contains(HasSubstr(fault)));

  auto miscoded = PuzzleOf({Star, Art});
  // The second word keeps its text but carries the code of the first, so the two no longer agree.
  miscoded.codedWords[1].codedWord = miscoded.codedWords[0].codedWord;
  EXPECT_THAT(CheckPuzzle(miscoded, 1), ElementsAre(HasSubstr("coded word")));
}

TEST(ContentRules, HoldPuzzlesToTheirLexiconAndSeries) {
  // ART is in the word list but has an empty definition, and RAT is not in the list at all.
  LanguageContent content{data::Language::En, {{{U"STAR", "a sun"}, {U"ART", ""}}}};
  // One level more than the first world holds, which makes level 13 the first one of the second
  // world.
  content.Main.assign(FirstWorldLevelCount + 1, PuzzleOf({Star, Art}));
  content.Main[2] = PuzzleOf({Star, Art, Bounty(U"RAT", 4)});
  content.Daily = {content.Main[0]};

  const auto faults = CheckLanguage(content);
  for (const char* fault :
       {"level 1: ART has no definition", "level 2: the rack was used before",
        "level 3: RAT is not in the word list", "level 3: a bounty word comes too early",
        "level 13: STAR returns too soon", "daily 1: there are too few words for three stars"}) {
    EXPECT_THAT(faults, Contains(fault));
  }
  // All levels repeat STAR, yet level 12 is still in the first world, where an early return is
  // allowed. The rack of a daily puzzle is not compared with those of the main series.
  EXPECT_THAT(faults, Not(Contains("level 12: STAR returns too soon")));
  EXPECT_THAT(faults, Not(Contains("daily 1: the rack was used before")));

  // The daily puzzle is a copy of the first level and so has the same hash, which must be unique
  // across both series.
  content.Main.resize(1);
  EXPECT_THAT(CheckHashes({&content, 1}), ElementsAre(HasSubstr("is taken")));
}

TEST(PackageRules, HoldTheCatalogueToTheSettingsThatShipWithIt) {
  using enum data::Language;
  const PlayRules rules{.ExpertModeLevelsPercent = 10, .StarThresholds = {0.3f, 0.6f, 0.9f}};
  std::vector<PlacedWord> rows;
  for (const auto* word : {U"ART", U"RAT", U"TAR", U"STAR", U"ARTS", U"RATS"}) {
    rows.push_back(Across(word, 0, static_cast<int>(rows.size())));
  }
  const auto six = PuzzleOf(rows);
  // 112 levels make whole worlds: 12 in the first and 100 in the second.
  const std::vector main(112, PuzzleOf({Star, Art}));
  const std::vector<data::PuzzleData> daily{six, six};

  data::ContentCatalog catalogue;
  catalogue.AddLanguage(En, main, daily);
  catalogue.AddLanguage(Fr, main, daily);
  EXPECT_THAT(CheckCatalogue(catalogue, std::array{En, Fr}, rules), IsEmpty());

  // With two words the thresholds give 0.6, 1.2 and 1.8, rounded up to 1, 2 and 2, so two stars
  // fall together. Six words give 2, 4 and 6.
  const std::vector<data::PuzzleData> shortDaily{six, PuzzleOf({Star, Art})};
  catalogue.AddLanguage(Fr, std::vector(113, main[0]), shortDaily);
  // Group en/100 should hold the last 12 of the 112 levels and start at 100. Its replacement holds
  // one puzzle and starts at 0.
  catalogue.Add("en/100", data::EncodeAsset(data::PuzzleGroup{.Datas = {six}, .StartIndex = 0}));
  // A group at 200 lies beyond the 112 levels.
  catalogue.Add("en/200", std::string(catalogue.Locate("en/100").value()));
  const auto faults =
      CheckCatalogue(catalogue, std::array{En, Fr, De}, {.StarThresholds = {0.3f, 0.6f, 0.9f}});
  for (const char* fault :
       {"en/100 holds 1 puzzles, not 12", "en/100 is labelled as another group",
        "en has a group past its last puzzle", "en expert mode has no level to replay",
        "fr has another number of levels than the first language", "fr 113 levels do not make whole worlds",
        "fr/daily/0 puzzle 1: 2 words give stars at 1, 2 and 2", "de/ld is missing"}) {
    EXPECT_THAT(faults, Contains(fault));
  }
}

}  // namespace
}  // namespace lorvane::content
