// The base of gift popups: their one button credits coins, which fly to the header before the popup closes.
#pragma once

#include "engine/ui/button.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/popups/popup_flow_entity.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::hud {

struct SimpleTransactionPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> AcceptTransactionButton;
  int TransactionValue = 0;
};

// The back key does not close it.
template <class Exposer = SimpleTransactionPopupFlowExposer>
class SimpleTransactionPopupFlowEntity : public navigation::PopupFlowEntity<Exposer> {
 protected:
  virtual bool CanAddTransaction() const { return TransactionValue > 0; }
  virtual void TransactionAdded() {}

  void ConfigureExposer(navigation::PopupFlowToken, Exposer& exposer) override {
    exposer.TransactionValue = TransactionValue;
  }

  Task<> LivingLoop(Ref<Exposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override {
    co_await this->WaitForButton(token, {exposer->AcceptTransactionButton});
    if (CanAddTransaction()) co_await Credit(exposer->AcceptTransactionButton, cancellation);
    co_await this->Close(token);
    TransactionValue = 0;
  }

  // The coins to give. Set it before each display.
  int TransactionValue = 0;
  Inject<CommonInjectables> common_{*this};

 private:
  Task<> Credit(Ref<Button> from, CancellationToken cancellation) {
    const auto flight = common_->CoinFlight(Flight::Auth, TransactionValue, from);
    common_->Wallet->AddTransaction(CurrencyType::Coins, UpdateReason::Connected, TransactionValue, 0,
                                    flight);
    TransactionAdded();
    const Subscription blocked = this->BlockNavigationForNow();
    co_await Delay(flight.AnimationDuration(), cancellation);
  }
};

}  // namespace lorvane::hud
