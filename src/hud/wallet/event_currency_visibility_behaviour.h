// Makes room for the event's counter beside the coins, for as long as an event runs.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::contracts {
class IActualEvent;
}

namespace lorvane::hud {

class EventCurrencyVisibilityBehaviour final : public Component {
 public:
  struct Settings {
    Ref<SceneObject> CurrencyRoot;
    // What holds the counters. It spans its parent, less these insets from the left and the right.
    WeakRef<SceneObject> Background;
    Vec2 ActiveLeftRight{0};
    Vec2 InactiveLeftRight{0};
  };

  explicit EventCurrencyVisibilityBehaviour(Settings settings) : settings_(std::move(settings)) {}

 private:
  void Start() override;
  void Show(bool eventRuns) const;

  Inject<contracts::IActualEvent> events_{*this};
  Settings settings_;
};

}  // namespace lorvane::hud
