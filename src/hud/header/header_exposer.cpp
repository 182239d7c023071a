/*
 * Applies a view's button sets to the header and tells flights where the two counters are.
 */
#include "hud/header/header_exposer.h"

#include "contracts/events/actual_event.h"
#include "engine/ui/label.h"

namespace lorvane::hud {

using contracts::HeaderButtonEnum;

// The two sets are independent: a button can be visible without reacting to taps.
void HeaderExposer::EnableHeaderButtons(HeaderButtonEnum visible, HeaderButtonEnum interactable) {
  const auto apply = [&](HeaderButtonBehaviour& button, HeaderButtonEnum bit, bool available = true) {
    button.SetVisible(available && Holds(visible, bit));
    button.SetInteractable(Holds(interactable, bit));
  };
  using enum HeaderButtonEnum;
  apply(*SettingsButton, Settings);
  apply(*CloseButton, Close);
  apply(*DictionaryButton, Dictionary);
  apply(*NotificationButton, EventNotifications);
  apply(*HelpButton, Help);
  apply(*CoinsWalletButton, CoinsWallet);
  // The event wallet also needs an event that is running now. If one starts later, the button
  // waits for the next call.
  apply(*EventWalletButton, EventWallet, events_->ActualEvent().Value().has_value());
}

// Icons fly to the pivot, which stays in place while the button is hidden, and the amount is
// announced at the value's label.
FlightDestination HeaderExposer::CoinsCounter() const {
  return {CoinsWalletButton->Pivot(), CoinsWalletValue->Object()};
}

FlightDestination HeaderExposer::EventCounter() const {
  return {EventWalletButton->Pivot(), EventWalletValue->Object()};
}

}  // namespace lorvane::hud
