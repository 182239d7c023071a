/*
 * Turns word results and hints into changes on the board. The subscriptions made at the start pass
 * each found word or hint to the cells of the current level: the reveals of a word are queued in
 * scheduler_ with growing delays, while a hint is shown at once. The state of a cell and its coins
 * change as soon as the word arrives, and the queued callbacks show it later. Each frame steps the
 * queue, and when it runs dry a solved level is completed, while an unsolved one may ask for a
 * reward animation.
 */
#include "game/board/gameboard_controller.h"

#include <algorithm>

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "game/board/board_view.h"
#include "game/board/cell_rewards.h"
#include "game/level/current_level.h"
#include "game/praise/gameboard_reward_animation_controller.h"
#include "game/view/game_view_entity.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {
namespace {

using data::Cell;
using data::ValidationStatus;

// A word of four new letters starts them at 0, 0.2, 0.4 and 0.6 seconds.
constexpr Seconds DelayBetweenLetters{0.2};
constexpr Seconds CelebrationTime{2};

}  // namespace

void GameboardController::InitializeController() {
  common_->LevelDataLoadedStream->Subscribe([this](const data::LevelData& level) { SetUpLevel(level); })
      .AddTo(Disposable);
  common_->FoundWordStream
      ->Subscribe([this](const data::FoundWordData& word) { OnWord(*current_->Value, word); })
      .AddTo(Disposable);
  usedHintStream_
      ->Subscribe([this](const UsedHintData& hint) {
        for (const Cell cell : hint.RevealedCellsPositions)
          RevealHintLetter(*current_->Value, cell, hint.Reason);
      })
      .AddTo(Disposable);
  view_->Opened().Subscribe([this] { HighlightLastWord(*current_->Value); }).AddTo(Disposable);
  wordWritingStream_->Subscribe([this](bool isTracing) { MuteHeaderWhileTracing(isTracing); })
      .AddTo(Disposable);
  // The end of the level is looked for here and not in OnWord, so that the last word is seen in
  // full first.
  EveryUpdate()
      .Subscribe([this] {
        if (scheduler_.Step(FrameLoop::Current().DeltaTime())) OnAnimationsJustOver(*current_->Value);
      })
      .AddTo(Disposable);
}

void GameboardController::SetUpLevel(const data::LevelData& level) {
  // Without this, the guard in OnAnimationsJustOver would stop the next level from completing.
  levelEnded_ = false;
  const char* previewKey =
      IsDaily(level) ? "dailyPuzzle_initial_preview_percent" : "game_initial_preview_percent";
  // The preview comes before the star, whose cell depends on which letters are already open.
  usedHintStream_->SetupHints(level, common_->Config().GetInt(previewKey));
  if (!IsDaily(level)) return;
  rewards_->SetupDailyPuzzleProgressBar(level);
  CellRewards::SetDailyPuzzleIncentive(level);
}

void GameboardController::OnWord(const data::LevelData& level, const data::FoundWordData& word) {
  if (word.ValidationStatus == ValidationStatus::Valid) RevealWord(level, word);
  if (word.ValidationStatus == ValidationStatus::DuplicateValid) ShowAlreadyFound(level, *word.Word);
  if (word.ValidationStatus == ValidationStatus::Bonus && !common_->UserData->FirstBonusWordFound())
    exposer_->FadeInBonusButton();
  if (word.IsLast()) exposer_->canvas->SetRaycasterEnabled(false);
  HighlightLastWord(level);
}

// A word pays for all of its bounty letters at once, on the last letter that it reveals.
void GameboardController::RevealWord(const data::LevelData& level, const data::FoundWordData& word) {
  std::vector<Cell> cells = word.Word->Cells();
  const auto canReveal = [&](Cell cell) { return CellViewAt(level, cell)->CanReveal(); };
  // Counted before the loop, because MarkRevealed makes CanReveal false. If the second and fourth
  // of five cells are new, the count goes from 2 to 1 to 0, and the fourth cell is the last one.
  auto toReveal = std::ranges::count_if(cells, canReveal);
  // A word with nothing new to show is still shown, so that the end of the level has something to wait for.
  if (!word.DiscoveredByHint && toReveal > 0) std::erase_if(cells, std::not_fn(canReveal));

  int bounties = 0;
  Seconds delay{};
  for (const Cell cell : cells) {
    const Ref<GameboardLetterComponent> view = CellViewAt(level, cell);
    RevealScheduler::DelayedLetterAnimation animation{
        view, delay, [view, across = word.Word->isHorizontal] { view->AnimateReveal(across); }};
    std::vector<CellRewards::Flight> flights;
    if (view->CanReveal()) {
      // The state changes now and the picture later, so a word or hint that crosses this cell
      // during the delay cannot pay for it again.
      view->MarkRevealed();
      const bool isLast = --toReveal == 0;
      // With coins on the first two of three new cells, those two send a coin without an amount,
      // and the third pays 2 though it carries none.
      bounties += view->IsBounty();
      if (view->IsBounty() && !isLast) flights.push_back(rewards_->CoinWithoutAmount(*view));
      if (bounties > 0 && isLast) flights.push_back(rewards_->PayCoins(level, cell, bounties));

      if (view->IsIncentive() && IsDaily(level)) {
        animation.AnimateStars = rewards_->CollectStar(level, view);
      } else if (view->IsIncentive()) {
        if (auto flight = rewards_->PayIncentive(level, *view)) flights.push_back(*std::move(flight));
      }
    }
    // The flights are copied into the callback, since the vector is gone by the time it runs.
    animation.AnimateCurrencies = [this, flights] {
      for (const CellRewards::Flight& flight : flights) rewards_->Launch(flight);
    };
    scheduler_.Add(std::move(animation));
    delay += DelayBetweenLetters;
  }
}

void GameboardController::ShowAlreadyFound(const data::LevelData& level, const data::PuzzleData::Word& word) {
  for (const Cell cell : word.Cells()) {
    const Ref<GameboardLetterComponent> view = CellViewAt(level, cell);
    // Drops a reveal still in the queue, which would otherwise replay over the motion of
    // AlreadyFound.
    scheduler_.Hurry(view);
    view->AlreadyFound();
  }
}

void GameboardController::RevealHintLetter(const data::LevelData& level, Cell cell, UsedHintReason reason) {
  const Ref<GameboardLetterComponent> view = CellViewAt(level, cell);
  // If the hint completed a word, that word has already revealed the cell and paid for it.
  if (!view->CanReveal()) return;
  if (reason == UsedHintReason::Setup) return view->Reveal();
  view->RevealClue();
  // With other reasons the letter is shown but pays nothing.
  if (reason != UsedHintReason::UseHint) return;

  if (view->IsBounty()) rewards_->Launch(rewards_->PayCoins(level, cell, 1));
  if (!view->IsIncentive()) return;
  // A hint does not earn the star. It is placed again, after RevealClue has opened this cell.
  if (IsDaily(level)) return CellRewards::SetDailyPuzzleIncentive(level);
  if (const auto flight = rewards_->PayIncentive(level, *view)) rewards_->Launch(*flight);
}

void GameboardController::HighlightLastWord(const data::LevelData& level) {
  if (WordsLeft(level) != 1) return;
  std::vector<int> hidden;
  level.FillAvailableWords(hidden);
  // One word left means that the list is not empty, so front() is valid.
  level.Words()[hidden.front()].ForEach(
      [&](int index, Cell cell) { CellViewAt(level, cell)->Highlight(index); });
}

// A trace that strays over the header must not press its buttons.
void GameboardController::MuteHeaderWhileTracing(bool isTracing) {
  hud::HeaderExposer& header = *common_->HeaderExposer;
  // If the header is already off when a trace starts, headerMuted_ stays false, and the end of the
  // trace leaves the header off.
  if (isTracing ? !header.IsRaycastEnabled() : !headerMuted_) return;
  headerMuted_ = isTracing;
  header.ToggleRaycasterEnabled(!isTracing);
}

void GameboardController::OnAnimationsJustOver(const data::LevelData& level) {
  if (IsSolved(level)) {
    // The exchange lets a level complete once, even if the queue fills and empties again.
    if (!std::exchange(levelEnded_, true)) Tasks.Forget(CompleteLevel(level));
  } else if (!IsStepByStep(level, *common_->UserData)) {
    playRewardAnimationStream_->OnNext({});
  }
}

// Takes the level by value, because the coroutine goes on after the caller's reference may have
// ended.
Task<> GameboardController::CompleteLevel(data::LevelData level) {
  using contracts::HeaderButtonEnum;
  common_->HeaderExposer->EnableHeaderButtons(IsDaily(level) ? HeaderButtonEnum::CoinsWallet
                                                             : HeaderButtonEnum::None);
  common_->SfxController->PlaySfx(presentation::Sfx::JingleWin);
  for (const Cell cell : level.HintData().GameboardLettersData.Keys()) {
    CellViewAt(level, cell)->Complete(random_->Range(0, GameboardLetterComponent::CompleteAnimationsCount));
  }
  co_await Delay(CelebrationTime, Lifetime());
  levelCompleteLauncherStream_->OnNext({level});
}

}  // namespace lorvane::game
