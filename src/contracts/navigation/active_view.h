// The view that the player is on, or is moving to. It outlives the scenes.
#pragma once

#include "contracts/navigation/view_entity_id.h"
#include "engine/core/reactive_property.h"
#include "foundation/streams/stream.h"

namespace lorvane::contracts {

class INavigationActiveView : public IStream<ViewEntityId> {
 public:
  virtual ViewEntityId Value() const = 0;
};

class INavigationActiveViewReport {
 public:
  virtual ~INavigationActiveViewReport() = default;
  virtual void SetActiveView(ViewEntityId view) = 0;
};

class NavigationActiveView final : public INavigationActiveView, public INavigationActiveViewReport {
 public:
  NavigationActiveView() { Expose(view_.Untyped()); }

  ViewEntityId Value() const override { return view_.Value(); }
  void SetActiveView(ViewEntityId view) override { view_.SetValue(view); }

 private:
  ReactiveProperty<ViewEntityId> view_{ViewEntityId::None};
};

}  // namespace lorvane::contracts
