// Timeline signals that carry a value to receivers on the object that plays the timeline.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace lorvane::presentation {

template <class T>
class ParameterizedReceiver final : public Component {
 public:
  // The same signal may be added more than once: Notify calls all its entries, in the order added.
  ParameterizedReceiver& On(std::string signalAsset, Callback<void(T)> events) {
    signalAssetEventPairs_.push_back({std::move(signalAsset), std::move(events)});
    return *this;
  }

  void Notify(const std::string& signalAsset, const T& parameter) const {
    // Walks a copy, because a callback may call On on this receiver, and growing the original
    // vector would invalidate the loop's iterators. Entries added that way are first heard at the
    // next Notify.
    for (const SignalAssetEventPair& pair : std::vector(signalAssetEventPairs_)) {
      if (pair.signalAsset == signalAsset) pair.events(parameter);
    }
  }

 private:
  struct SignalAssetEventPair {
    std::string signalAsset;
    Callback<void(T)> events;
  };

  std::vector<SignalAssetEventPair> signalAssetEventPairs_;
};

// Timeline().At(0.3s).Signal(ParameterizedEmitter<int>{"Step", 2})
template <class T>
struct ParameterizedEmitter {
  std::string signalAsset;
  T parameter;

  void operator()(const SceneObject& player) const {
    // Receivers are found by the exact T: an emitter of int does not reach a receiver of float.
    for (const auto& receiver : player.GetAll<ParameterizedReceiver<T>>())
      receiver->Notify(signalAsset, parameter);
  }
};

}  // namespace lorvane::presentation
