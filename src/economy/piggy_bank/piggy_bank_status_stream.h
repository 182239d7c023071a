// Works out the piggy bank's status each time the store starts, and follows it from there.
#pragma once

#include "economy/piggy_bank/piggy_bank_streams.h"
#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::data {
class UserData;
}

namespace lorvane::economy {

class IAPManager;
class ShopConfiguration;

class PiggyBankStatusStream final : public IPiggyBankStatusStream, public AbstractController<> {
 public:
  PiggyBankStatusStream() { Expose(state_.Untyped()); }

 private:
  void InitializeController() override;
  void Compute();
  void OnHighestLevel(std::int64_t level);
  void OnPurchased();

  bool HasUnlockTime() const;
  Seconds SaleLength() const;
  Seconds TimeLeft() const;
  // Each ends the countdown of the status before.
  void Publish(PiggyBankStatus status);
  void PublishUntilExpiry(PiggyBankStatus status, Seconds timeLeft);

  Inject<ShopConfiguration> catalogue_{*this};
  Inject<IAPManager> iapManager_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<IClock> clock_{*this};
  Inject<IUpdatePiggyBankButtonStream> buttonUpdates_{*this};

  ReactiveProperty<PiggyBankState> state_;
  bool unlockSeen_ = false;
  Subscription levelWatch_;
  Subscription countdown_;
};

}  // namespace lorvane::economy
