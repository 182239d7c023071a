// A flight of currency icons from a reward to its counter, and the stream that starts flights.
#pragma once

#include <algorithm>
#include <functional>

#include "contracts/currency/currency_type.h"
#include "engine/scene/camera.h"
#include "foundation/streams/stream.h"

namespace lorvane::presentation {

// Builds an object under the parent, as Kit::Template does, and returns it.
using ObjectTemplate = std::function<Ref<SceneObject>(SceneObject& parent)>;

// From the first departure to the last landing.
inline Seconds FlightDuration(int nbItems, Seconds delta, Seconds durationForOneItem) {
  return nbItems == 0 ? 0s : delta * std::max(nbItems - 1, 0) + durationForOneItem;
}

struct AddCurrencyData {
  contracts::CurrencyType Currency = contracts::CurrencyType::Coins;
  // The flight's template. Without one no icons fly, and only the counters are told.
  ObjectTemplate AnimationBehaviour;
  Ref<SceneObject> Parent;
  Ref<Camera> FrontCamera;
  Ref<SceneObject> StartPoint;
  Ref<SceneObject> EndPoint;
  // The counter's value, where the amount gained is shown.
  Ref<SceneObject> WalletValuePoint;
  Ref<Camera> StartCamera;
  Ref<Camera> EndCamera;
  int Amount = 0;
  int NbItems = 0;
  // Between the departures of two icons.
  Seconds Delta{};
  Seconds DurationForOneItem{};

  static AddCurrencyData WithoutFlight(contracts::CurrencyType currency, int amount) {
    return {.Currency = currency, .Amount = amount, .NbItems = amount};
  }

  Seconds AnimationDuration() const { return FlightDuration(NbItems, Delta, DurationForOneItem); }
};

class IAnimateAddCurrencyStream : public IStream<AddCurrencyData> {
 public:
  // Starts the flight, if there is one, then tells the listeners.
  virtual void AnimateCurrency(const AddCurrencyData& data) = 0;

  Action GetAnimateCurrency(AddCurrencyData data) {
    return [this, data = std::move(data)] { AnimateCurrency(data); };
  }
};

}  // namespace lorvane::presentation
