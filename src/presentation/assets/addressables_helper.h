// Loads assets and instantiates templates by address.
#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace lorvane::inline engine {
class Scene;
}

namespace lorvane::presentation {

// Each scene has its own, which knows that scene's templates and the root's. A request starts when it is
// made; its stream gives the one result, empty after a failure, to any subscriber, early or late.
class AddressablesHelper final : public Injectable, public IDisposable {
 public:
  template <class T>
  Observable<T> LoadAssetAsync(std::string key) const {
    return assets_->Load<T>(std::move(key));
  }

  template <class T>
  Subscription LoadAssetAsync(std::string key, Callback<void(const T&)> loaded, Action failed) const {
    return LoadAssetAsync<T>(std::move(key)).Subscribe([=](const T& asset) {
      asset ? loaded(asset) : failed();
    });
  }

  // Without a parent, the instance goes under the scene's root. It arrives injected and awake, and belongs to
  // the caller, who releases it with Destroy.
  Observable<Ref<SceneObject>> InstantiateAssetAsync(std::string key, Ref<SceneObject> parent = {},
                                                     bool instantiateInWorldSpace = false);
  Observable<Ref<SceneObject>> InstantiateAssetAsync(std::string key, Vec2 worldPosition, float rotation,
                                                     Ref<SceneObject> parent = {});

  void Dispose() override { loads_.Dispose(); }

 private:
  using Placement = Callback<void(SceneObject& instance, const SceneObject& parent)>;

  Observable<Ref<SceneObject>> Instantiate(std::string key, Ref<SceneObject> parent, Placement place);
  Ref<SceneObject> InstantiateNow(const std::string& key, SceneObject& parent, const Placement& place) const;

  Inject<Assets> assets_{*this};
  Inject<Container> container_{*this};
  InjectOptional<Scene> scene_{*this};
  CompositeDisposable loads_;
};

}  // namespace lorvane::presentation
