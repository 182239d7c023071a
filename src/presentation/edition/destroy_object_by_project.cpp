#include "presentation/edition/destroy_object_by_project.h"

#include <algorithm>
#include <utility>

#include "engine/text/utf8.h"

namespace lorvane::presentation {

void DestroyObjectByProject::Awake() {
  // The tree is still waking, so the object cannot go yet; until it does, it is not seen.
  if (IsDestroyRequired()) Object().SetActive(false).Destroy();
}

bool PreventDestruction::DoesPreventDestructionOf(std::string_view componentType) const {
  constexpr std::pair<std::string_view, PreventionTypeFlags> Types[] = {
      {"particlesystem", PreventionTypeFlags::ParticleSystem},
      {"shineeffect", PreventionTypeFlags::ShineEffect},
      {"musicfadebehaviour", PreventionTypeFlags::MusicFadeBehaviour}};
  const std::string name = utf8::ToLower(componentType);
  return IsPreventRequired() && std::ranges::any_of(Types, [&](const auto& type) {
           return type.first == name && (typeFilter_ | type.second) == typeFilter_;
         });
}

}  // namespace lorvane::presentation
