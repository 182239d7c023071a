/*
 * Resolves a picture's name and colour for an edition by starting from the shared defaults and
 * letting matching overrides replace them in list order.
 */
#include "presentation/edition/sprite_reference.h"

namespace lorvane::presentation {

std::string SpriteReference::GetNameReferenceForProject(Projects project) const {
  std::string name = nameReference;
  for (const ProjectOverride& entry : nameReferenceOverrides) {
    if (Holds(entry.Projects, project) && entry.NameOverride) name = *entry.NameOverride;
  }
  return name;
}

std::optional<Color> SpriteReference::GetColorOverrideForProject(Projects project) const {
  std::optional<Color> color = colorOverride;
  for (const ProjectOverride& entry : nameReferenceOverrides) {
    // With a red default and a matching entry without a colour, the result is empty, not red.
    if (Holds(entry.Projects, project)) color = entry.ColorOverride;
  }
  return color;
}

}  // namespace lorvane::presentation
