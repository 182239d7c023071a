/*
 * Passes a click on to the subscribers only while the button is active and interactable.
 */
#include "engine/ui/button.h"

namespace lorvane::inline engine {

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) clicked_.OnNext({});
}

}  // namespace lorvane::inline engine
