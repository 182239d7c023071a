/*
 * Builds template instances on request and places them under a parent. The two public overloads
 * differ in the placement callback they pass to Instantiate, which settles the parent and queues
 * the work with loads_. InstantiateNow then builds the object, parents it and runs the placement,
 * and a failure on the way becomes an empty handle.
 */
#include "presentation/assets/addressables_helper.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "presentation/assets/template.h"

namespace lorvane::presentation {
namespace {

void PlaceInWorld(SceneObject& instance, const SceneObject& parent, Vec2 position, float rotation) {
  // The local rotation is the wanted one less that of every ancestor: 90 in the world, under a
  // parent at 30 and a grandparent at 10, gives 50.
  for (const SceneObject* above = &parent; above; above = above->Parent()) rotation -= above->Rotation();
  instance.SetWorldPosition(position).SetRotation(rotation);
}

}  // namespace

Observable<Ref<SceneObject>> AddressablesHelper::InstantiateAssetAsync(std::string key,
                                                                       Ref<SceneObject> parent,
                                                                       bool instantiateInWorldSpace) {
  return Instantiate(std::move(key), std::move(parent), [=](SceneObject& instance, const SceneObject& above) {
    // The position and rotation that the template gave are taken as world values.
    if (instantiateInWorldSpace) PlaceInWorld(instance, above, instance.Position(), instance.Rotation());
  });
}

Observable<Ref<SceneObject>> AddressablesHelper::InstantiateAssetAsync(std::string key, Vec2 worldPosition,
                                                                       float rotation,
                                                                       Ref<SceneObject> parent) {
  return Instantiate(std::move(key), std::move(parent), [=](SceneObject& instance, const SceneObject& above) {
    PlaceInWorld(instance, above, worldPosition, rotation);
  });
}

Observable<Ref<SceneObject>> AddressablesHelper::Instantiate(std::string key, Ref<SceneObject> parent,
                                                             Placement place) {
  if (!parent.Get()) parent = scene_->Root();
  // The parent may be destroyed while the request waits, so it is tested again here, and the
  // result is then empty.
  return LoadSoon(loads_, [=, this] { return parent ? InstantiateNow(key, *parent, place) : nullptr; });
}

Ref<SceneObject> AddressablesHelper::InstantiateNow(const std::string& key, SceneObject& parent,
                                                    const Placement& place) const {
  const Ref<SceneObject> instance = BuildTemplate(*container_, key);
  if (!instance) return {};
  try {
    place(instance->SetParent(parent), parent);
    return instance;
  } catch (...) {
    log::Exception(std::current_exception(), "Cannot instantiate " + key);
    // The caller never receives this instance, so it has to be destroyed here or it would be left
    // behind.
    instance->DestroyNow();
    return {};
  }
}

}  // namespace lorvane::presentation
