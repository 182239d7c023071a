// A template is a function that builds its objects from the kit, bound under an address.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace lorvane::presentation {

class Kit;

struct Template {
  std::string Address;
  // Fills the root object while it is still off stage.
  Callback<void(Kit&, SceneObject& root)> Build;
};

// Puts a plain exposer on an object, where `object.Get<Exposer>()` finds it, by any of its bases too.
template <class Exposer>
class Exposed final : public Component, public Exposer {
 public:
  explicit Exposed(Exposer exposer) : Exposer(std::move(exposer)) {}
};

// BindTemplate(container, "Shop/ShopView", BuildShopView);
// `build(Kit&)` returns a plain exposer, or else nothing or a Ref to a component that it has added to the
// root.
template <class Build>
void BindTemplate(Container& container, std::string address, Build build) {
  container.BindValue(Template{std::move(address), [build](Kit& kit, [[maybe_unused]] SceneObject& root) {
                                 using Result = decltype(build(kit));
                                 if constexpr (std::is_void_v<Result> ||
                                               std::convertible_to<Result, Ref<Component>>) {
                                   build(kit);
                                 } else {
                                   root.Add<Exposed<Result>>(build(kit));
                                 }
                               }});
}

// Of this container and those above it.
std::vector<std::string> TemplateAddresses(Container& container);

// A new instance, off stage and named after the last part of its address. Empty, with a line in the log, if
// there is no such template or building it fails.
Ref<SceneObject> BuildTemplate(Container& container, std::string_view address);

}  // namespace lorvane::presentation
