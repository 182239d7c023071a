#include "shell/saving/user_save_controller.h"

#include "contracts/currency/currency_update_stream.h"
#include "contracts/currency/purchase_report_stream.h"
#include "contracts/level/level_streams.h"
#include "contracts/session/debug_settings.h"
#include "data/profile/user_data.h"
#include "screens/tournament/state/leaderboard_cup_controller.h"
#include "shell/saving/cloud_copy.h"

namespace lorvane::shell {
namespace {

using contracts::UpdateReason;

// Paid once for the account, whatever the device: the gift for signing in, for an update, at the end of a
// tournament or a league, and support's, which come as Debug. Another device that loads an older copy would
// pay the first two again, and would never see the others.
bool IsOneTimeReward(UpdateReason reason) {
  switch (reason) {
    case UpdateReason::Connected:
    case UpdateReason::UpdateReward:
    case UpdateReason::LeaderboardReward:
    case UpdateReason::LeagueReward:
    case UpdateReason::Debug: return true;
    default: return false;
  }
}

}  // namespace

void UserSaveController::Dispose() {
  AbstractController::Dispose();
  WriteIfDirty();
}

void UserSaveController::InitializeController() {
  EveryFrame(FramePhase::EndOfFrame).Subscribe([this] { WriteIfDirty(); }).AddTo(Disposable);
  // A frame later, so that the file has been written and what goes with the credit has been set.
  LevelsWon()
      .Merge(purchases_->AsUnit().DelayFrame(1))
      .Merge(OneTimeRewards().DelayFrame(1))
      .SelectMany([this] { return CopyToCloud(*cloudSaveController_, userData_.Shared()); })
      .Subscribe()
      .AddTo(Disposable);
}

void UserSaveController::WriteIfDirty() {
  if (!debugSettings_->DontSave && userData_->Write()) writtenSinceLastWin_ = true;
}

// A tournament's cups too: its result is acknowledged and never paid again.
Observable<Unit> UserSaveController::OneTimeRewards() {
  return currencyUpdates_
      ->Where([](const contracts::CurrencyUpdate& update) { return IsOneTimeReward(update.Reason); })
      .AsUnit()
      .Merge(cups_->Cups().Where(&screens::LeaderboardCupCount::IncreasingValue).AsUnit());
}

Observable<Unit> UserSaveController::LevelsWon() {
  return foundWordStream_
      ->Where([this](const data::FoundWordData& word) {
        return word.IsLast() && std::exchange(writtenSinceLastWin_, false);
      })
      .AsUnit();
}

}  // namespace lorvane::shell
