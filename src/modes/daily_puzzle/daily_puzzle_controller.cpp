/*
 * Sets the profile's unlock flag for a player who has come far enough, either at the start or on a
 * later win, and shows the introduction while its own flag is unset.
 */
#include "modes/daily_puzzle/daily_puzzle_controller.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "modes/daily_puzzle/daily_puzzle_popups.h"

namespace lorvane::modes {

void DailyPuzzleController::InitializeController() {
  if (userData_->DailyPuzzleUnlocked()) return;
  if (userData_->HighestUnlockedMainLevel.Value() >= UnlockLevel)
    return userData_->SetDailyPuzzleUnlocked(true);

  levelCompleteStream_
      ->Where([](const data::EndOfGameData& won) {
        // An OverallIndex of 99 is enough, as 99 + 1 = 100.
        return won.LevelData.LevelKind() == data::LevelKindEnum::Main &&
               won.LevelData.OverallIndex() + 1 >= UnlockLevel;
      })
      .Take(1)
      .Subscribe([this] { userData_->SetDailyPuzzleUnlocked(true); })
      .AddTo(Disposable);
}

std::optional<Observable<Unit>> DailyPuzzleController::CheckDailyPuzzleTuto() {
  if (!userData_->DailyPuzzleUnlocked() || userData_->DailyPuzzleTutorialDisplayed()) return std::nullopt;
  return ShowTuto();
}

Observable<Unit> DailyPuzzleController::ShowTuto() {
  // The flag is set when the popup's observable emits, so until then the introduction stays due.
  return tutoPopup_->DisplayPopup().Do([this] { userData_->SetDailyPuzzleTutorialDisplayed(true); });
}

}  // namespace lorvane::modes
