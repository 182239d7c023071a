// The base of the views whose objects are built from a template on entering, and released on leaving.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/canvas.h"
#include "navigation/views/view_entity.h"
#include "presentation/animation/playable_asset_data.h"

namespace lorvane::inline engine {
class Assets;
}

namespace lorvane::presentation {
class CameraStackManager;
class Frame;
class ILoadAddressableViewHelper;
}  // namespace lorvane::presentation

namespace lorvane::navigation {

// What the exposer of every such view begins with.
struct AddressableViewExposer {
  // With the frame's own motions.
  AddressableViewExposer(const presentation::Frame& frame);

  Ref<engine::Canvas> Canvas;
  presentation::PlayableAssetData ViewInPlayableData;
  presentation::PlayableAssetData ViewOutPlayableData;
};

// All that does not depend on the exposer's type.
class AddressableViewBase : public ViewEntity {
 public:
  const std::string& Address() const { return address_; }
  // Set by BindViewEntity.
  void SetAddress(std::string address) { address_ = std::move(address); }

  // If the template cannot be built, the player stays on the view before.
  void WarmupOpen(ViewEntity* from) override;
  void Open(ViewEntity* from) override;
  void Close(ViewEntity& to) override;

 protected:
  using ViewEntity::ViewEntity;

  // After each load, but not when kept objects are shown again. An override ends with this one's report.
  virtual void AddressableLoaded() { InformOpeningWarmupComplete(); }
  // False keeps the objects, hidden, for the way back.
  virtual bool ShouldReleaseWhenGoingTo(const ViewEntity& to) const;

  // Empty while the view is not loaded.
  const Ref<SceneObject>& ViewRoot() const { return root_; }

 private:
  void Load();
  void Adopt(const Ref<SceneObject>& root);
  void Show() const;
  void Hide() const;
  void Release();

  Inject<Assets> assets_{*this};
  Inject<presentation::CameraStackManager> cameraStack_{*this};
  Inject<presentation::ILoadAddressableViewHelper> loader_{*this};
  std::string address_;
  Ref<SceneObject> root_;
  Ref<AddressableViewExposer> exposer_;
};

template <class TExposer>
class AddressableViewEntity : public AddressableViewBase {
 public:
  using Exposer = TExposer;

  // Empty while the view is not loaded.
  Ref<Exposer> ViewExposer() const {
    return ViewRoot() ? ViewRoot()->template Get<Exposer>() : Ref<Exposer>();
  }

 protected:
  using AddressableViewBase::AddressableViewBase;
};

}  // namespace lorvane::navigation
