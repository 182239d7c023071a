// The layer in front of everything: where currency flies, and where input is shut off.
#pragma once

#include <map>

#include "engine/animation/target.h"
#include "hud/flights/flight.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/edition/project.h"

namespace lorvane::inline engine {
class JsonReader;
class Pictures;
}  // namespace lorvane::inline engine

namespace lorvane::hud {

class FrontExposer final {
 public:
  static constexpr int SortingOrder = 5000;

  // Builds the layer on `root`.
  FrontExposer(SceneObject& root, Pictures& pictures, const JsonReader& flights);

  const FlightSettings& SettingsOf(Flight flight) const { return settings_.at(flight); }

  // Coins, with the bubble that announces the amount. For anything else, change the result's Currency and
  // AnimationBehaviour.
  presentation::AddCurrencyData CoinFlight(Flight flight, int amount, const Target& from,
                                           const FlightDestination& to) const;
  presentation::AddCurrencyData CoinFlight(const FlightSettings& settings, int amount, const Target& from,
                                           const FlightDestination& to) const;

  void EnableRaycastBlocker(bool enable);
  // Takes the two flight templates from the first serializer in the layer that the edition keeps.
  void SwitchSerializedFields(presentation::Projects project = presentation::Project::Current);

  Ref<Camera> frontCamera;
  Ref<SceneObject> addCoinsAnimationParent;
  Ref<SceneObject> raycastBlocker;
  presentation::ObjectTemplate addCurrenciesAnimationBehaviour;
  presentation::ObjectTemplate addCurrenciesNoBubbleAnimationBehaviour;

 private:
  Ref<Camera> CameraOf(const Ref<SceneObject>& point) const;

  std::map<Flight, FlightSettings> settings_;
};

}  // namespace lorvane::hud
