// Preparing an edition: fields that are pointed, by name, at that edition's asset or variant.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "presentation/edition/project.h"
#include "presentation/edition/referenced_asset_holder.h"

namespace lorvane::presentation {

// The fields of one object that may be switched: `{{"banner", banner_}}`.
template <class T>
using FieldTable = std::map<std::string, std::reference_wrapper<T>>;

// Throws std::out_of_range for a name that is not in the table.
template <class T>
T& FieldNamed(const FieldTable<T>& fields, const std::string& name) {
  const auto found = fields.find(name);
  if (found == fields.end()) throw std::out_of_range("There is no field named \"" + name + '"');
  return found->second;
}

// One of several variants of a component that lie side by side.
class IThematizedSerializer : public ISceneObjectProvider {
 public:
  // The editions in which this variant is removed.
  virtual Projects Filters() const = 0;
  virtual bool HasFilter() const = 0;
};

class IThematizedSerializedFieldHolder {
 public:
  virtual ~IThematizedSerializedFieldHolder() = default;
  virtual void SwitchSerializedFields(Projects project = Project::Current) = 0;
};

// Whether the object and those above it, up to `top`, are all active. It need not be on stage.
bool IsActiveBelow(const SceneObject& object, const SceneObject& top);

// Points the field at the first active variant on or below `parent` that the edition keeps, if there is one.
template <std::derived_from<IThematizedSerializer> T>
void SwitchSerializedField(const FieldTable<Ref<T>>& fields, const SceneObject& parent, Projects project,
                           const std::string& componentName) {
  for (const Ref<T>& variant : parent.GetAllInChildren<T>()) {
    const bool removed = variant->HasFilter() && Holds(variant->Filters(), project);
    if (removed || !IsActiveBelow(variant->GetSceneObject(), parent)) continue;
    FieldNamed(fields, componentName) = variant;
    return;
  }
}

struct ThematizedPrefabsDefinition {
  // One asset's address in each edition.
  struct AssetsMap {
    std::string name;
    std::string assetLorvane;
    std::string assetPimbel;
    std::string assetKestrine;
    std::string assetDraventaFlat;
  };

  std::vector<AssetsMap> assets;
};

// A component that keeps asset addresses in fields.
class IAssetContainer {
 public:
  virtual ~IAssetContainer() = default;
  virtual FieldTable<std::string> AssetFields() = 0;
};

// Says which asset goes into which field. It has no business in the running game, and says so.
class ThematizedAssetMap final : public Component {
 public:
  ThematizedAssetMap(Ref<IAssetContainer> assetContainer, std::string fieldName, std::size_t assetIndex)
      : AssetContainer(std::move(assetContainer)), FieldName(std::move(fieldName)), AssetIndex(assetIndex) {}

  Ref<IAssetContainer> AssetContainer;
  std::string FieldName;
  std::size_t AssetIndex;

 private:
  void Awake() override;
};

// Maps that have been destroyed are passed over.
void SwitchThematizedAssets(const ThematizedPrefabsDefinition& prefabsDefinition,
                            std::span<const Ref<ThematizedAssetMap>> thematizedAssets);

}  // namespace lorvane::presentation
