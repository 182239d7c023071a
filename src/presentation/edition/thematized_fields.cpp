/*
 * Checks activity up a chain of parents, and writes asset addresses into the fields that maps
 * name.
 */
#include "presentation/edition/thematized_fields.h"

#include "engine/core/log.h"

namespace lorvane::presentation {

bool IsActiveBelow(const SceneObject& object, const SceneObject& top) {
  // The object must be `top` or lie below it, because the climb follows parents until it meets
  // `top` or an inactive object.
  return object.IsActive() && (&object == &top || IsActiveBelow(*object.Parent(), top));
}

void ThematizedAssetMap::Awake() { log::Warning("My existence is a mistake ... :'( "); }

void SwitchThematizedAssets(const ThematizedPrefabsDefinition& prefabsDefinition,
                            std::span<const Ref<ThematizedAssetMap>> thematizedAssets) {
  for (const Ref<ThematizedAssetMap>& map : thematizedAssets) {
    if (!map) continue;
    // The table is a temporary, but it holds references, so the assignment reaches the string
    // behind the entry.
    FieldNamed(map->AssetContainer->AssetFields(), map->FieldName) =
        prefabsDefinition.assets.at(map->AssetIndex).assetLorvane;
  }
}

}  // namespace lorvane::presentation
