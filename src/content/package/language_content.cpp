/*
 * Builds a language's lexicon and, from its vocabulary, the main and daily series of puzzles. Each
 * series has one builder, seeded from the series' name, that makes its puzzles in index order.
 * PackPuzzle then converts each layout into the game's format and gives it a hash.
 */
#include "content/package/language_content.h"

#include <fmt/format.h>

#include "content/puzzles/series_builder.h"
#include "content/text/fingerprint.h"
#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

// This text feeds both the builder's seed and the puzzle hashes, so rewording it changes the
// puzzles and cuts them off from saved progress.
std::string SeriesName(data::Language language, Series series) {
  return fmt::format("{} {}", data::LanguageName(language), series == Series::Main ? "main" : "daily");
}

std::vector<data::PuzzleData> BuildSeries(data::Language language, Series series, const Lexicon& lexicon,
                                          std::span<const std::vector<Word>> opening) {
  SeriesBuilder builder(series, lexicon.Vocabulary, Fingerprint(SeriesName(language, series)));
  std::vector<data::PuzzleData> puzzles;
  for (std::size_t i = 0; i < (series == Series::Main ? MainLevelCount : DailyPuzzleCount); ++i) {
    // Hand-picked word sets fill the first places and the builder invents the rest. Sets beyond
    // the series' length are ignored.
    const auto layout = i < opening.size() ? builder.Compose(opening[i]) : builder.Generate();
    puzzles.push_back(PackPuzzle(layout, language, series, i));
  }
  return puzzles;
}

}  // namespace

LanguageContent BuildLanguageContent(const LanguageSources& sources, const FrequencyTables& frequencies) {
  LanguageContent content{sources.Language, BuildLexicon(sources, frequencies)};
  content.Main = BuildSeries(content.Language, Series::Main, content.Lexicon, sources.Lists.Opening);
  // Daily puzzles have no opening sets, so all of them are generated.
  content.Daily = BuildSeries(content.Language, Series::Daily, content.Lexicon, {});
  return content;
}

data::PuzzleData PackPuzzle(const Layout& layout, data::Language language, Series series, std::size_t index) {
  data::PuzzleData puzzle{.width = static_cast<std::uint8_t>(layout.Width),
                          .height = static_cast<std::uint8_t>(layout.Height),
                          .language = language};
  // Starting with series and index gives two puzzles with equal boards different identities.
  auto identity = fmt::format("{} {}", SeriesName(language, series), index);
  for (const auto& placed : layout.Words) {
    const auto orientation =
        placed.IsHorizontal ? data::Orientation::Horizontal : data::Orientation::Vertical;
    auto word = data::PlaceWord(utf8::Encode(placed.Text), language, {placed.X, placed.Y}, orientation);
    word.isBounty = placed.IsBounty;
    // Must come after the bounty is set and before the word is moved away, since it reads both.
    identity +=
        fmt::format(" {} {} {} {} {}", word.word, placed.X, placed.Y, word.isHorizontal, word.isBounty);
    puzzle.codedWords.push_back(std::move(word));
  }
  puzzle.hash = Fingerprint(identity);
  return puzzle;
}

}  // namespace lorvane::content
