// Reaches the controllers that live only as long as a view is loaded.
#pragma once

#include "engine/scene/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace lorvane::debug {

template <class Service>
struct ServiceProbe final : Component {
  InjectOptional<Service> Target{*this};
};

// Null while the view is not loaded.
template <class Service, class View>
Service* FindInView(const View& view) {
  const auto exposer = view.ViewExposer();
  return exposer ? exposer->Canvas->Object().template GetOrAdd<ServiceProbe<Service>>().Target.Get()
                 : nullptr;
}

}  // namespace lorvane::debug
