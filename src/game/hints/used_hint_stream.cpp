/*
 * Keeps two records in step: the saved game, with its planned hints and previews, and the level's
 * maps of hidden cells. SetupHints fills them for a new or resumed level, UseHints reveals one
 * cell on request, and UpdateHints follows a word the player found. These paths go through
 * MarkRevealed, and in the latter two the words it returns go to CompleteWords, which sends them
 * to the found-word stream.
 */
#include "game/hints/used_hint_stream.h"

#include <algorithm>

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "game/level/current_level.h"

namespace lorvane::game {
namespace {

using data::Cell;

// Takes a cell out of the maps of what is hidden, and answers the words that have no hidden cell left.
std::vector<int> MarkRevealed(data::HintData& maps, Cell cell) {
  data::BoardLetterData& letter = maps.GameboardLettersData.At(cell);
  letter.LetterRevealed = true;
  // The letter may have no entry left, since it is removed with its last hidden cell.
  if (auto* cells = maps.BoardLettersToFind.Find(letter.LetterString)) {
    std::erase(*cells, cell);
    if (cells->empty()) maps.BoardLettersToFind.Remove(letter.LetterString);
  }

  std::vector<int> completed;
  // Completed words are gathered first and removed afterwards, so the map does not change while it
  // is walked. If word 3 hides A and B, revealing A leaves B, and revealing B returns 3. Marking a
  // cell again erases nothing and returns no word.
  for (auto& [wordIndex, hidden] : maps.WordsToFindBoardLetters) {
    if (std::erase(hidden, cell) > 0 && hidden.empty()) completed.push_back(wordIndex);
  }
  for (const int wordIndex : completed) maps.WordsToFindBoardLetters.Remove(wordIndex);
  return completed;
}

// The can reveals the first letter, and each of the others will pay a coin.
void Water(data::GameSave& save, const data::PuzzleData::Word& word) {
  ++save.WateringCanUsed;
  // For a five-letter word this covers indexes 4, 3, 2 and 1.
  for (int index = word.Length() - 1; index > 0; --index) save.AddBounty(word.CellAt(index));
}

}  // namespace

void UsedHintStream::SetupHints(const data::LevelData& level, int initialPreviewPercent) {
  const bool isNew = level.SavedData().Hints().empty();
  if (isNew) {
    level.SetupLevel(initialPreviewPercent, *random_);
    // Saved at once, so that a resumed level shows the same random plan.
    userData_->SetSaveData(level.SavedData());
  }

  UsedHintData report{isNew ? UsedHintReason::Preview : UsedHintReason::Setup, IsDaily(level)};
  for (const data::Hint& preview : level.SavedData().Previews()) {
    report.RevealedCellsPositions.push_back(preview.Cell.ToVector2Int());
    MarkRevealed(level.HintData(), report.RevealedCellsPositions.back());
  }
  OnNext(report);
}

bool UsedHintStream::UseHints(const data::LevelData& level, const HintRequestData& request) {
  data::GameSave& save = level.SavedData();
  // Also protects the call to back() below, which needs a list that is not empty.
  if (save.Hints().empty() || IsSolved(level)) return false;

  const bool isRandom = request.HintType == HintType::Random;
  const Cell cell = isRandom ? save.Hints().back().Cell.ToVector2Int() : request.LetterPosition;
  if (request.HintType == HintType::WateringCan) Water(save, request.Word);
  // A planned cell that already shows leaves the plan; otherwise it could come up again at the
  // next random hint.
  if (isRandom && level.HintData().GameboardLettersData.At(cell).LetterRevealed) save.RemoveHint(cell);

  const bool revealed = RevealByHint(level, cell);
  // Once the level is solved, its slot belongs to the next one.
  if (!IsSolved(level)) userData_->SetSaveData(save);
  if (revealed) OnNext({UsedHintReason::UseHint, IsDaily(level), {cell}, IsSolved(level)});
  return revealed;
}

void UsedHintStream::UpdateHints(const data::LevelData& level, const data::FoundWordData& foundWord) {
  // CompleteWords has already dealt with words that a hint completed.
  if (foundWord.DiscoveredByHint) return;
  const std::vector<Cell> cells = foundWord.Word->Cells();
  // The whole word leaves the saved plan before the second loop can send a crossing word, so
  // listeners find these cells already cleared.
  for (const Cell cell : cells) {
    level.SavedData().RemovePreview(cell);
    level.SavedData().RemoveHint(cell);
  }
  for (const Cell cell : cells) CompleteWords(level, MarkRevealed(level.HintData(), cell));
}

bool UsedHintStream::RevealByHint(const data::LevelData& level, Cell cell) {
  // An unsuccessful reveal leaves the maps alone, and the false result keeps HintVendor from
  // charging.
  if (!level.SavedData().RevealLetter(cell, true)) return false;
  CompleteWords(level, MarkRevealed(level.HintData(), cell));
  return true;
}

void UsedHintStream::CompleteWords(const data::LevelData& level, const std::vector<int>& wordIndexes) {
  for (const int index : wordIndexes) {
    // In UpdateHints the found word itself loses its last hidden cell and turns up here, though it
    // is already recorded.
    if (level.SavedData().IsWordDiscovered(index)) continue;
    const data::PuzzleData::Word& word = level.Words()[index];
    for (const Cell cell : word.Cells()) level.SavedData().RemovePreview(cell);
    // WordsLeft still counts this word, as it is not yet discovered: with three left, 2 is sent.
    foundWordStream_->OnNext({data::ValidationStatus::Valid, word, WordsLeft(level) - 1, true});
  }
}

}  // namespace lorvane::game
