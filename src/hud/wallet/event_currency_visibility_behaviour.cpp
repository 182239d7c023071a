/*
 * Follows the running event from Start on: with one, the currency root shows and the background
 * takes the active insets; without one, the root hides and the inactive insets apply.
 */
#include "hud/wallet/event_currency_visibility_behaviour.h"

#include "contracts/events/actual_event.h"

namespace lorvane::hud {

void EventCurrencyVisibilityBehaviour::Start() {
  events_->ActualEvent()
      .Subscribe([this](const std::optional<contracts::EventData>& event) { Show(event.has_value()); })
      .AddTo(Disposable);
}

void EventCurrencyVisibilityBehaviour::Show(bool eventRuns) const {
  settings_.CurrencyRoot->SetActive(eventRuns);

  const Vec2 insets = eventRuns ? settings_.ActiveLeftRight : settings_.InactiveLeftRight;
  const Ref<SceneObject> background = settings_.Background.Lock();
  background->SetSizeDelta({-insets.x - insets.y, background->SizeDelta().y});
  // Insets of 20 and 100 with a pivot of 0.5 give a width delta of -120 and an x of -40.
  background->SetPosition({glm::mix(insets.x, -insets.y, background->Pivot().x), background->Position().y});
}

}  // namespace lorvane::hud
