/*
 * Turns a language's finished puzzles and lexicon into text reports. The summary and the word list
 * both rest on one count of uses over the two series, in which bounty words count like the others.
 * The puzzle list is written straight from the puzzles, with boards drawn on request.
 */
#include "content/review.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "content/validation/puzzle_rules.h"
#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

std::map<Word, int> CountUses(const LanguageContent& content) {
  std::map<Word, int> uses;
  for (const auto* series : {&content.Main, &content.Daily}) {
    for (const auto& puzzle : *series) {
      // Words are stored as UTF-8 and decoded here, to match the keys of the lexicon.
      for (const auto& word : puzzle.codedWords) ++uses[utf8::Decode(word.word)];
    }
  }
  return uses;
}

std::string DrawBoard(const data::PuzzleData& puzzle) {
  // Rows come first, so a cell is rows[y][x]; cells that no word covers keep the dot.
  std::vector rows(puzzle.height, Word(puzzle.width, U'·'));
  for (const auto& word : puzzle.codedWords) {
    const auto letters = utf8::Decode(word.word);
    // Where words cross, the later one overwrites the cell.
    word.ForEach([&](int i, data::Cell cell) { rows[cell.y][cell.x] = letters[i]; });
  }
  std::string text;
  for (const auto& row : rows) text += fmt::format("  {}\n", utf8::Encode(row));
  return text;
}

std::string ListSeries(std::string_view name, const std::vector<data::PuzzleData>& puzzles,
                       bool drawsBoards) {
  std::string text;
  for (int number = 1; const auto& puzzle : puzzles) {
    text +=
        fmt::format("{} {} {}", name, number++,
                    IsColumnPuzzle(puzzle) ? "columns" : fmt::format("{}x{}", puzzle.width, puzzle.height));
    for (const auto& word : puzzle.codedWords)
      text += fmt::format(" {}{}", word.isBounty ? "$" : "", word.word);
    text += '\n';
    if (drawsBoards) text += DrawBoard(puzzle);
  }
  return text;
}

}  // namespace

std::string Summarize(const LanguageContent& content) {
  const auto& definitions = content.Lexicon.Definitions;
  const auto uses = CountUses(content);
  // Each word on a board must have an entry in Definitions, even an empty one, or at() throws.
  const auto defined =
      std::ranges::count_if(uses, [&](const auto& use) { return !definitions.at(use.first).empty(); });
  // The divisor is at least 1, so content without puzzles reports 0% instead of dividing by zero.
  return fmt::format("{}: {} levels, {} daily puzzles, {} words; {} on boards, {}% of them defined\n",
                     data::LanguageName(content.Language), content.Main.size(), content.Daily.size(),
                     definitions.size(), uses.size(),
                     100 * defined / std::max<std::ptrdiff_t>(std::ssize(uses), 1));
}

std::string ListPuzzles(const LanguageContent& content, bool drawsBoards) {
  return ListSeries("level", content.Main, drawsBoards) + ListSeries("daily", content.Daily, drawsBoards);
}

std::string ListWords(const LanguageContent& content) {
  auto uses = CountUses(content);
  // Adds a count of 0 for vocabulary words that no board holds and leaves the others alone, so "0"
  // stays distinct from "-".
  for (const auto& word : content.Lexicon.Vocabulary) uses.try_emplace(word);
  std::string text;
  // Takes copies, so flattening a definition to one line leaves the content as it was.
  for (auto [word, definition] : content.Lexicon.Definitions) {
    std::ranges::replace(definition, '\n', ' ');
    const auto count = uses.contains(word) ? std::to_string(uses[word]) : "-";
    text += fmt::format("{}\t{}\t{}\n", utf8::Encode(word), count, definition);
  }
  return text;
}

}  // namespace lorvane::content
