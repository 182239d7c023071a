/*
 * Derives the piggy bank's status from the catalogue, the store, the saved purchase and unlock
 * time, and the player's highest level. Compute runs at each store start and either publishes a
 * settled status or watches the level for the unlock. Publish is the one place where the state is
 * written, and it cancels the running countdown first.
 */
#include "economy/piggy_bank/piggy_bank_status_stream.h"

#include "data/dates/chrono.h"
#include "data/profile/user_data.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/store/iap_manager.h"
#include "engine/core/log.h"

namespace lorvane::economy {

using enum PiggyBankStatus;

void PiggyBankStatusStream::InitializeController() {
  iapManager_->Initialized().Subscribe([this] { Compute(); }).AddTo(Disposable);
  buttonUpdates_->Where([](const PiggyBankButtonUpdate& update) { return update.Status == Purchased; })
      .Subscribe([this] { OnPurchased(); })
      .AddTo(Disposable);
  // These two are replaced while the controller runs, so they are disposed of through the members,
  // whatever they hold at the time.
  Disposable.Add(Subscription([this] {
    levelWatch_.Dispose();
    countdown_.Dispose();
  }));
}

// The first check that applies decides, so a purchase outranks the unlock time, which outranks the
// level.
void PiggyBankStatusStream::Compute() {
  levelWatch_.Dispose();
  const PiggyBank& product = catalogue_->PiggyBank;
  if (!product.Enabled) return Publish(Disabled);
  if (!iapManager_->GetProduct(product.Id())) {
    log::Error("[PiggyBankStatusStream] No PiggyBank found in shop config but the feature is still ACTIVE!");
    return Publish(Error);
  }
  if (userData_->PiggyBankPurchased()) return Publish(Purchased);
  if (HasUnlockTime()) return TimeLeft() > 0s ? PublishUntilExpiry(Unlocked, TimeLeft()) : Publish(Expired);

  const auto& highestLevel = userData_->HighestUnlockedMainLevel;
  // With LevelToUnlock at 10, a player already at 11 with no unlock time gets Disabled, while one
  // at exactly 10 goes on to the watch and can still unlock.
  if (highestLevel.Value() > product.LevelToUnlock && userData_->PiggyBankUnlockTimestamp() == 0)
    return Publish(Disabled);
  unlockSeen_ = false;
  levelWatch_ = highestLevel.Subscribe([this](std::int64_t level) { OnHighestLevel(level); });
}

// With LevelToUnlock at 10, level 9 gives Locked, 10 gives FirstUnlocked and the next change gives
// Unlocked. A purchase or a lapsed sale is checked first and wins.
void PiggyBankStatusStream::OnHighestLevel(std::int64_t level) {
  if (userData_->PiggyBankPurchased()) return Publish(Purchased);
  if (HasUnlockTime() && TimeLeft() <= 0s) return Publish(Expired);
  if (unlockSeen_) return Publish(Unlocked);
  if (level < catalogue_->PiggyBank.LevelToUnlock) return Publish(Locked);
  unlockSeen_ = true;
  // Uses the full sale length, not TimeLeft, because the controller writes the unlock time only in
  // response to this status.
  PublishUntilExpiry(FirstUnlocked, SaleLength());
}

// The end of a level passes the status on to the buttons, so the news comes round again.
void PiggyBankStatusStream::OnPurchased() {
  if (state_.Value().Status != Purchased) Publish(Purchased);
}

bool PiggyBankStatusStream::HasUnlockTime() const { return userData_->PiggyBankUnlockTimestamp() > 0; }

Seconds PiggyBankStatusStream::SaleLength() const {
  return std::chrono::minutes(catalogue_->PiggyBank.TimerInMinutes);
}

// An unlock at 1000 s with a 10-minute timer leaves 300 s at 1300. From 1600 on the result is zero
// or negative, which callers treat as expired.
Seconds PiggyBankStatusStream::TimeLeft() const {
  const Seconds unlockTime = std::chrono::seconds(userData_->PiggyBankUnlockTimestamp());
  return unlockTime + SaleLength() - std::chrono::seconds(data::Chrono::NowToSeconds(*clock_));
}

void PiggyBankStatusStream::Publish(PiggyBankStatus status) {
  countdown_.Dispose();
  // Notifies even when the status is unchanged. The product is set for every status, so it is no
  // longer null after the first publish.
  state_.SetValueAndForceNotify({status, &catalogue_->PiggyBank});
}

void PiggyBankStatusStream::PublishUntilExpiry(PiggyBankStatus status, Seconds timeLeft) {
  // Must come before the timer is set, as Publish disposes of the countdown.
  Publish(status);
  countdown_ = Timer(timeLeft).Subscribe([this] { Publish(Expired); });
}

}  // namespace lorvane::economy
