/*
 * Answers questions about a level and changes its progress through one shared state, so a change
 * made through one copy shows in the others. The questions about cells are worked out on each call
 * from the saved progress or the word list. Whether the save holds planned hints matters
 * throughout: without them no cell counts as revealed, and incentives are drawn anew. SetupLevel
 * makes that plan from the hidden cells and then opens the first letters.
 */
#include "data/level/level_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/puzzle/puzzle_info.h"
#include "engine/core/random.h"
#include "foundation/utilities/lists.h"

namespace lorvane::data {
namespace {

using Word = PuzzleData::Word;

constexpr int MaxWateringCansPerLevel = 4;
constexpr int WordsPerWateringCan = 2;
// Ends the search when the words have fewer free cells than there are incentives to place.
constexpr int MaxIncentiveDraws = 200;

// Draws without putting back, and keeps the order of the remaining items. The list must not be
// empty, since there would be no item to copy.
template <class T>
T TakeAtRandom(std::vector<T>& items, Random& random) {
  const auto drawn = items.begin() + random.Range(0, static_cast<int>(items.size()));
  const T item = *drawn;
  items.erase(drawn);
  return item;
}

}  // namespace

// The order of the members matters: they are built as declared, and HintData reads the puzzle and
// both reads and marks the save, so it must come after them.
struct LevelData::State {
  State(data::Puzzle puzzle, std::shared_ptr<const ICorpus> corpus, GameSave savedData, Random& random)
      : Puzzle(std::move(puzzle)),
        Corpus(std::move(corpus)),
        SavedData(std::move(savedData)),
        HintData(Puzzle.Data, SavedData, random) {}

  data::Puzzle Puzzle;
  std::shared_ptr<const ICorpus> Corpus;
  GameSave SavedData;
  data::HintData HintData;
};

LevelData::LevelData(Puzzle puzzle, std::shared_ptr<const ICorpus> corpus, GameSave savedData, Random& random)
    : state_(std::make_shared<State>(std::move(puzzle), std::move(corpus), std::move(savedData), random)) {}

const ICorpus* LevelData::Corpus() const { return state_->Corpus.get(); }

GameSave& LevelData::SavedData() const { return state_->SavedData; }

HintData& LevelData::HintData() const { return state_->HintData; }

const PuzzleData& LevelData::PuzzleData() const { return state_->Puzzle.Data; }

const std::vector<Word>& LevelData::Words() const { return PuzzleData().codedWords; }

int LevelData::WordCount() const { return static_cast<int>(Words().size()); }

const std::string& LevelData::Id() const { return state_->Puzzle.Id; }

const std::string& LevelData::Letters() const { return state_->Puzzle.Letters; }

// The word lists count a crossing once for each of its words, the board only once. Two words of
// five letters that cross give 10 letters on 9 cells.
bool LevelData::HasCrossWords() const {
  std::size_t letterCount = 0;
  for (const auto& [wordIndex, cells] : HintData().WordsBoardLetters) letterCount += cells.size();
  return letterCount > HintData().GameboardLettersData.size();
}

LevelKindEnum LevelData::LevelKind() const {
  switch (SavedData().SaveType) {
    case GameSaveType::HighestUnlockedMainLevel: return LevelKindEnum::Main;
    case GameSaveType::DailyLevelSave: return LevelKindEnum::DailyPuzzle;
    case GameSaveType::ExpertMainLevel: return LevelKindEnum::ExpertMode;
  }
  // Reached when the save type holds a number outside the enum.
  throw std::out_of_range("saveType");
}

bool LevelData::IsHighestUnlockedMainLevel() const { return LevelKind() != LevelKindEnum::DailyPuzzle; }

int LevelData::OverallIndex() const { return state_->Puzzle.Index; }

int LevelData::World() const { return PuzzleInfo::GetWorld(state_->Puzzle); }

int LevelData::Chapter() const { return PuzzleInfo::GetChapter(state_->Puzzle); }

int LevelData::Index() const { return PuzzleInfo::GetLevelIndexInChapter(state_->Puzzle); }

int LevelData::OverallChapter() const { return PuzzleInfo::GetOverallChapter(state_->Puzzle); }

bool LevelData::IsLastLevelFromChapter() const { return PuzzleInfo::IsLastLevelFromChapter(state_->Puzzle); }

bool LevelData::IsLastChapter() const { return PuzzleInfo::IsLastChapter(state_->Puzzle); }

bool LevelData::UnlockChapter() const {
  return IsLastLevelFromChapter() && LevelKind() == LevelKindEnum::Main;
}

std::string LevelData::WorldName() const { return std::to_string(World() + 1); }

std::string LevelData::ChapterName() const { return {static_cast<char>('A' + Chapter())}; }

std::string LevelData::LevelName() const { return std::to_string(OverallIndex() + 1); }

// One can for every two words, up to four: 5 words give 2, and 8 words or more give 4.
int LevelData::MaxWateringCan() const {
  return std::min(MaxWateringCansPerLevel, WordCount() / WordsPerWateringCan);
}

bool LevelData::CanUseWateringCanHint() const {
  // Compares by value even if the two counts differ in signedness, where a plain comparison could
  // turn a negative number into a large one.
  return std::cmp_less(SavedData().WateringCanUsed, MaxWateringCan()) &&
         LevelKind() != LevelKindEnum::DailyPuzzle;
}

int LevelData::CollectedStars(float step1Threshold, float step2Threshold, float step3Threshold) const {
  return SavedData().CollectedStars(WordCount(), step1Threshold, step2Threshold, step3Threshold);
}

// Reads the save's list of cells, whereas IsRealBountyCell asks the puzzle, whose answer does not
// change as the level is played.
bool LevelData::IsBountyCell(CellPosition cell) const {
  return std::ranges::count(SavedData().BountyCells(), cell) > 0;
}

bool LevelData::IsRealBountyCell(Cell cell) const {
  return std::ranges::any_of(Words(), [&](const Word& word) { return word.isBounty && word.Contains(cell); });
}

bool LevelData::IsIncentiveCell(CellPosition cell) const {
  return std::ranges::count(SavedData().IncentiveCells(), cell) > 0;
}

// Revealed means absent from a plan that exists, so a cell off the board would also count as
// revealed once hints are planned.
bool LevelData::IsCellRevealed(CellPosition cell) const {
  return !SavedData().Hints().empty() && SavedData().GetHintIndexForLetter(cell) < 0;
}

bool LevelData::IsCrossing(Cell cell) const {
  return std::ranges::count_if(Words(), [&](const Word& word) { return word.Contains(cell); }) > 1;
}

std::optional<Word> LevelData::GetNextIncentiveWord() const {
  if (SavedData().IncentiveCells().empty()) return std::nullopt;
  const Cell cell = SavedData().IncentiveCells().front().ToVector2Int();
  for (const Word& word : Words()) {
    if (word.Contains(cell)) return word;
  }
  return std::nullopt;
}

void LevelData::FillAvailableWords(std::vector<int>& wordIndexes) const {
  for (int index = 0; index < WordCount(); ++index) {
    if (!SavedData().IsWordDiscovered(index)) wordIndexes.push_back(index);
  }
}

Ref<IBoardCellView> LevelData::GetLetterComponent(Cell cell) const {
  // An unknown cell throws in At; a view that is gone gives an empty reference, which the two
  // setters below pass over.
  return HintData().GameboardLettersData.At(cell).LetterComponent.Lock();
}

void LevelData::SetBounty(Cell cell) const {
  if (const auto view = GetLetterComponent(cell)) view->SetBounty();
}

void LevelData::SetIncentive(Cell cell, IncentiveTheme theme) const {
  if (const auto view = GetLetterComponent(cell)) view->SetIncentive(theme);
}

// Goes through the unfound words in random order, taking each from the back. A word that is
// accepted joins the list at once, so the later ones are tested against it as well as against
// those the caller passed in.
bool LevelData::FindWordForWateringCanHint(std::vector<Word>& words, Random& random) const {
  if (Words().empty()) return false;
  std::vector<int> available;
  FillAvailableWords(available);
  Shuffle(available, random);
  for (; !available.empty(); available.pop_back()) {
    const Word& word = Words()[available.back()];
    const auto crosses = [&](const Word& chosen) { return word.Intersect(chosen); };
    if (IsUntouched(word) && std::ranges::none_of(words, crosses)) words.push_back(word);
  }
  return !words.empty();
}

bool LevelData::IsUntouched(const Word& word) const {
  if (word.isBounty || IsIncentiveCell(word.Position())) return false;
  // One open letter, or one cell that still pays a coin, is enough to rule the word out.
  return std::ranges::none_of(word.Cells(),
                              [&](Cell cell) { return IsCellRevealed(cell) || IsBountyCell(cell); });
}

// A level under way that has enough incentives keeps them. Otherwise the old ones are cleared and
// the full number is drawn again, so with 2 of 3 in place all three are new.
void LevelData::AddIncentives(int incentiveCount, Random& random) const {
  GameSave& save = SavedData();
  const auto hasEnough = [&] { return std::ssize(save.IncentiveCells()) >= incentiveCount; };
  const bool isUnderWay = !save.Hints().empty();
  if (incentiveCount < 0 || (isUnderWay && hasEnough()) || Words().empty()) return;

  save.ClearIncentiveCells();
  // Every word has its turn before any has a second.
  std::vector<int> waiting;
  // Each draw takes a word out of the waiting list, which is refilled once empty. With 3 unfound
  // words and 5 incentives, each word is drawn once, then two of them again, provided that every
  // draw finds a free cell.
  for (int draw = 0; draw < MaxIncentiveDraws && !hasEnough(); ++draw) {
    if (waiting.empty()) FillAvailableWords(waiting);
    // Still empty after the refill: every word has been found.
    if (waiting.empty()) return;
    PlaceIncentiveOn(Words()[TakeAtRandom(waiting, random)], random);
  }
}

void LevelData::PlaceIncentiveOn(const Word& word, Random& random) const {
  std::vector<Cell> cells = word.Cells();
  if (!SavedData().Hints().empty()) {
    std::erase_if(cells, [&](Cell cell) { return IsCellRevealed(cell) || IsIncentiveCell(cell); });
  }
  // A word with no cell left adds nothing but has used up its draw.
  if (!cells.empty()) SavedData().AddIncentiveCell(TakeAtRandom(cells, random));
}

// The plan comes first because the preview takes cells out of the same lists of hidden cells; in
// the other order those cells would be missing from the plan.
void LevelData::SetupLevel(int initialPreviewPercent, Random& random) const {
  SavedData().SetupHints(HintData().WordsToFindBoardLetters);
  RevealInitialPreview(initialPreviewPercent, random);
}

// Takes the first words of the puzzle, the share rounded down: 30 percent of 7 words is 2, so
// words 1 and 0 are previewed. A percentage outside 0 to 100 counts as the nearer bound.
void LevelData::RevealInitialPreview(int initialPreviewPercent, Random& random) const {
  const int previewedWords = std::clamp(initialPreviewPercent, 0, 100) * WordCount() / 100;
  for (int wordIndex = previewedWords - 1; wordIndex >= 0; --wordIndex) PreviewOneLetterOf(wordIndex, random);
}

// Works on a copy of the word's cells, so the full list in HintData stays whole. Crossings are
// left out because they would open a letter in a second word too. A word with no suitable cell
// gets no preview.
void LevelData::PreviewOneLetterOf(int wordIndex, Random& random) const {
  std::vector<Cell> cells = HintData().WordsBoardLetters.At(wordIndex);
  std::erase_if(cells, [&](Cell cell) {
    const auto view = GetLetterComponent(cell);
    return IsCrossing(cell) || (view && view->IsIncentive());
  });
  Shuffle(cells, random);
  for (const Cell cell : cells) {
    // A cell that the save declines to reveal is passed over for the next one; the first success
    // ends the search.
    if (!SavedData().RevealLetter(cell, true)) continue;
    // A word with no hidden cells may have no entry here, hence the lookup that can come back
    // empty.
    if (auto* hidden = HintData().WordsToFindBoardLetters.Find(wordIndex)) std::erase(*hidden, cell);
    return;
  }
}

}  // namespace lorvane::data
