/*
 * Runs the piggy bank's life around the levels. When it first goes on sale, the pot is brought
 * within bounds and a new unlock is stamped with the time; later wins of the highest main level
 * add coins. At the end of a level, HandlePiggyBankStatus passes the current status to the buttons
 * and opens the popup for a fresh unlock. A bank unlocked in an earlier session is shown on the
 * next move to a view with a button.
 */
#include "economy/piggy_bank/piggy_bank_controller.h"

#include <algorithm>

#include "contracts/level/level_streams.h"
#include "data/dates/chrono.h"
#include "data/profile/user_data.h"
#include "economy/piggy_bank/piggy_bank_popup.h"
#include "hud/common_injectables.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::economy {
namespace {

using contracts::ViewEntityId;
using navigation::ViewState;

constexpr Seconds DelayAtLaunch{0.5};

bool IsUnlocked(const PiggyBankState& state) { return state.Status == PiggyBankStatus::Unlocked; }

// HasValue is tested first, so CurrentId is not asked of an empty state.
bool IsEntering(const ViewState& state, ViewEntityId view) {
  return state.HasValue && state.NavigationState == navigation::NavigationState::Transiting &&
         state.CurrentId() == view;
}

// A set From means the player came from another view. The first view after launch has none, and
// LaunchesAtHome deals with it.
bool MovesToViewWithButton(const ViewState& state) {
  return state.From && (IsEntering(state, ViewEntityId::Home) || IsEntering(state, ViewEntityId::Game) ||
                        IsEntering(state, ViewEntityId::EndOfGame));
}

bool LaunchesAtHome(const ViewState& state) { return !state.From && IsEntering(state, ViewEntityId::Home); }

}  // namespace

// With bounds of 100 and 500, a pot of 0 becomes 100 and one of 620 becomes 500. StartAmount must
// not exceed MaxAmount, as std::clamp requires. A pot already in range is not written.
void PiggyBankController::InitPiggyBankAmount(const PiggyBank& piggyBank) {
  auto& pot = common_->UserData->PiggyBankCurrentAmount;
  const auto bounded = std::clamp<std::int64_t>(pot.Value(), piggyBank.StartAmount, piggyBank.MaxAmount);
  if (bounded != pot.Value()) pot.SetValue(bounded);
}

// With a start of 100, a cap of 500 and 50 a level, a pot of 0 becomes 100, 100 becomes 150 and
// 480 becomes 500. A pot at the cap is left as it is.
void PiggyBankController::UpgradePiggyBankAmount(const PiggyBank& piggyBank) {
  auto& pot = common_->UserData->PiggyBankCurrentAmount;
  if (pot.Value() < piggyBank.StartAmount) {
    pot.SetValue(piggyBank.StartAmount);
  } else if (pot.Value() < piggyBank.MaxAmount) {
    pot.SetValue(std::min<std::int64_t>(pot.Value() + piggyBank.ValuePerLevel, piggyBank.MaxAmount));
  }
}

// Announces the replayed status and ends at the first signal. If the status changes while an
// announcement is still waiting on the popup, Switch drops it for the newer one.
Observable<Unit> PiggyBankController::HandlePiggyBankStatus() {
  return status_->Select([this](const PiggyBankState& state) { return Announce(state); }).Switch().Take(1);
}

Observable<Unit> PiggyBankController::Announce(const PiggyBankState& state) {
  // The product is null until the store has tried to start; the buttons are then told nothing, but
  // the step still completes.
  if (state.Product) {
    const bool isFull = common_->UserData->PiggyBankCurrentAmount.Value() >= state.Product->MaxAmount;
    buttonUpdates_->OnNext({.Status = state.Status, .Animate = true, .IsFull = isFull});
  }
  // Every other status lets the end of the level go on at once. A first unlock holds it until the
  // popup closes.
  if (state.Status != PiggyBankStatus::FirstUnlocked) return Observable<Unit>::Return({});
  common_->SfxController->PlaySfx(presentation::Sfx::PiggyBankUnlock);
  return popup_->DisplayPopup();
}

void PiggyBankController::InitializeController() {
  OpenAtUnlock();
  ShowButtonsOnce();
  GrowWithLevels();
}

void PiggyBankController::OpenAtUnlock() {
  // Handles the first on-sale state of the session only. An Unlocked state already has its
  // timestamp, and writing a new one would restart the sale period.
  status_->Where(&PiggyBankState::IsOnSale)
      .Take(1)
      .Subscribe([this](const PiggyBankState& state) {
        InitPiggyBankAmount(*state.Product);
        if (!IsUnlocked(state))
          common_->UserData->SetPiggyBankUnlockTimestamp(data::Chrono::NowToSeconds(*clock_));
      })
      .AddTo(Disposable);
}

// For a bank that was unlocked in an earlier session. Any other news for the buttons makes it needless.
void PiggyBankController::ShowButtonsOnce() {
  // Each Unlocked status waits for a fitting view. TakeUntil stops the wait at the first button
  // update, including the one sent here, so this shows the buttons at most once. Animate stays
  // false in that update.
  status_->Where(IsUnlocked)
      .Select([this] { return NextViewWithButton(); })
      .Switch()
      .TakeUntil<PiggyBankButtonUpdate>(*buttonUpdates_)
      .Subscribe([this] { buttonUpdates_->OnNext({PiggyBankStatus::Unlocked}); })
      .AddTo(Disposable);
}

Observable<Unit> PiggyBankController::NextViewWithButton() const {
  const Observable<ViewState>& moves = *common_->NavigationManager;
  // A launch at home is taken once and held back by half a second; moves between views pass at
  // once.
  return moves.Where(MovesToViewWithButton)
      .Merge(moves.Where(LaunchesAtHome).Take(1).Delay(DelayAtLaunch))
      .AsUnit();
}

void PiggyBankController::GrowWithLevels() {
  // Replayed levels add nothing, nor does a win while the status is still FirstUnlocked. The
  // status is the one in force when the level ends, and being Unlocked it comes with a product.
  levelComplete_
      ->Where([](const data::EndOfGameData& end) { return end.LevelData.IsHighestUnlockedMainLevel(); })
      .WithLatestFrom(*status_, [](const data::EndOfGameData&, const PiggyBankState& state) { return state; })
      .Where(IsUnlocked)
      .Subscribe([this](const PiggyBankState& state) { UpgradePiggyBankAmount(*state.Product); })
      .AddTo(Disposable);
}

}  // namespace lorvane::economy
