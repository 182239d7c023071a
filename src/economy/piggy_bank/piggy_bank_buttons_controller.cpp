/*
 * Builds one button in each of three slots and wires them all alike. Button updates drive
 * visibility and animation, changes of status or amount rewrite the texts, and a click opens the
 * popup. The end-of-level button is the one that animates.
 */
#include "economy/piggy_bank/piggy_bank_buttons_controller.h"

#include "data/profile/user_data.h"
#include "economy/piggy_bank/piggy_bank_button.h"
#include "economy/piggy_bank/piggy_bank_popup.h"
#include "hud/screens/end_game_slots.h"
#include "hud/screens/game_screen_slots.h"
#include "hud/screens/home_view_exposer.h"

namespace lorvane::economy {

void PiggyBankButtonsController::InitializeController() {
  AddButton(*home_->piggyBankSlot, hud::HomeViewExposer::RoundButtonSize, false);
  AddButton(*board_->piggyBankSlot, hud::GameScreenSlots::RoundButtonSize, false);
  AddButton(*endOfLevel_->piggyBankSlot, hud::EndGameSlots::RoundButtonSize, true);
}

void PiggyBankButtonsController::AddButton(SceneObject& slot, float diameter, bool animated) {
  // The button is a local, but the subscriptions below hold copies of it that refer to the same
  // scene objects, so it stays usable after this method returns.
  const PiggyBankButtonBehaviour button(presentation::Kit(*container_, slot), diameter, animated);
  button.OnClickAsObservable().Subscribe([this] { popup_->Display(); }).AddTo(Disposable);
  buttonUpdates_->Subscribe([button](const PiggyBankButtonUpdate& update) { button.SetButtonStatus(update); })
      .AddTo(Disposable);
  // Fires on a change of either the status or the amount; the amount is then read afresh. The
  // IsOnSale filter also keeps the null product of the initial state from being dereferenced.
  status_
      ->CombineLatest<std::int64_t>(userData_->PiggyBankCurrentAmount,
                                    [](const PiggyBankState& state, std::int64_t) { return state; })
      .Where(&PiggyBankState::IsOnSale)
      .Subscribe([this, button](const PiggyBankState& state) {
        button.SetAmounts(userData_->PiggyBankCurrentAmount.Value(), state.Product->ValuePerLevel,
                          state.Product->MaxAmount);
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::economy
