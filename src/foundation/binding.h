// The shortcuts with which installers register controllers and streams. Other services use Container::Bind.
#pragma once

#include <utility>

#include "engine/core/container.h"

namespace lorvane::inline foundation {

// One instance, made and started with the container, found under its own class and the listed interfaces.
template <class Controller, class... Interfaces, class... Arguments>
Container::Binding BindController(Container& container, Arguments... arguments) {
  return container.Bind<Controller, Controller, Interfaces...>(std::move(arguments)...);
}

// One instance, made with the container and found under its interfaces only.
template <class Stream, class Interface, class... MoreInterfaces>
Container::Binding BindStream(Container& container) {
  return container.Bind<Stream, Interface, MoreInterfaces...>();
}

}  // namespace lorvane::inline foundation
