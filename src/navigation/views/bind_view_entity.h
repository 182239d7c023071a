// How an installer adds a view to the game.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/container.h"
#include "navigation/views/view_entity.h"
#include "presentation/assets/template.h"

namespace lorvane::navigation {

// A view whose objects belong to the scene. It is found under its class and the listed interfaces.
template <std::derived_from<ViewEntity> View, class... Interfaces>
  requires(!requires { typename View::Exposer; })
void BindViewEntity(Container& container) {
  container.Bind<View, View, ViewEntity, Interfaces...>();
}

// An AddressableViewEntity with its template:
//   BindViewEntity<ShopViewEntity>(container, "Shop/ShopView", BuildShopView);
template <std::derived_from<ViewEntity> View, class... Interfaces, class Build>
void BindViewEntity(Container& container, const std::string& address, Build build) {
  using Built = std::invoke_result_t<Build, presentation::Kit&>;
  static_assert(
      std::same_as<Built, typename View::Exposer> || std::same_as<Built, Ref<typename View::Exposer>>,
      "The template must return the view's exposer");
  presentation::BindTemplate(container, address, std::move(build));
  container.BindFactory<View, View, ViewEntity, Interfaces...>([address](Container&) {
    auto view = std::make_shared<View>();
    view->SetAddress(address);
    return view;
  });
}

}  // namespace lorvane::navigation
