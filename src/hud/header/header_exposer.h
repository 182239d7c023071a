// The strip of buttons and counters above every view. Each feature listens to the button that is its own.
#pragma once

#include "contracts/navigation/header_buttons.h"
#include "engine/core/inject.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "hud/flights/flight.h"
#include "hud/header/header_button_behaviour.h"

namespace lorvane::inline engine {
class Image;
class Label;
}  // namespace lorvane::inline engine

namespace lorvane::contracts {
class IActualEvent;
}

namespace lorvane::hud {

class HeaderExposer final : public Injectable, public contracts::IHeaderButtons {
 public:
  // In front of the views, behind the popups.
  static constexpr int SortingOrder = 500;

  // The event wallet shows only during an event. The watering cans are not among these buttons.
  void EnableHeaderButtons(contracts::HeaderButtonEnum visible,
                           contracts::HeaderButtonEnum interactable) override;
  using IHeaderButtons::EnableHeaderButtons;

  void ToggleRaycasterEnabled(bool enabled) { Canvas->SetRaycasterEnabled(enabled); }
  bool IsRaycastEnabled() const { return Canvas->RaycasterEnabled(); }

  FlightDestination CoinsCounter() const;
  FlightDestination EventCounter() const;

  Ref<HeaderButtonBehaviour> SettingsButton;
  Ref<HeaderButtonBehaviour> CloseButton;
  Ref<HeaderButtonBehaviour> DictionaryButton;
  Ref<HeaderButtonBehaviour> NotificationButton;
  Ref<HeaderButtonBehaviour> HelpButton;
  Ref<HeaderButtonBehaviour> CoinsWalletButton;
  Ref<HeaderButtonBehaviour> EventWalletButton;
  Ref<HeaderButtonBehaviour> WateringCanWalletButton;
  Ref<Label> CoinsWalletValue;
  Ref<Label> EventWalletValue;

  // The player's place in the tournament, and the state of its server.
  Ref<SceneObject> PositionBubble;
  Ref<Label> PositionText;
  Ref<SceneObject> ErrorIcons;
  Ref<Image> MaintenanceIcon;
  Ref<Image> NoServiceIcon;

  Ref<engine::Canvas> Canvas;
  Ref<Camera> OverlayCamera;

 private:
  Inject<contracts::IActualEvent> events_{*this};
};

}  // namespace lorvane::hud
