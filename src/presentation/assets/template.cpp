/*
 * Looks up a template by address among those the container resolves, and runs its builder on a
 * fresh root object. Failures are logged and come back as an empty handle.
 */
#include "presentation/assets/template.h"

#include <algorithm>

#include "engine/core/log.h"
#include "presentation/kit/kit.h"

namespace lorvane::presentation {

std::vector<std::string> TemplateAddresses(Container& container) {
  std::vector<std::string> addresses;
  for (const Template* bound : container.ResolveAll<Template>()) addresses.push_back(bound->Address);
  return addresses;
}

Ref<SceneObject> BuildTemplate(Container& container, std::string_view address) {
  const std::vector<Template*> templates = container.ResolveAll<Template>();
  const auto found = std::ranges::find(templates, address, &Template::Address);
  if (found == templates.end()) {
    log::Error("There is no template {}", address);
    return {};
  }
  // "Shop/ShopView" names the root "ShopView". Without a slash, rfind gives npos, npos + 1 wraps
  // to 0, and the whole address is used.
  const Ref<SceneObject> root = SceneObject::Create(std::string(address.substr(address.rfind('/') + 1)));
  try {
    Kit kit(container, *root);
    (*found)->Build(kit, *root);
    return root;
  } catch (...) {
    log::Exception(std::current_exception(), fmt::format("Cannot build the template {}", address));
    root->DestroyNow();
    return {};
  }
}

}  // namespace lorvane::presentation
