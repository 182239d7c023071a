#include "navigation/views/addressable_view_entity.h"

#include "engine/core/log.h"
#include "presentation/assets/load_addressable_view_helper.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/kit/frames.h"

namespace lorvane::navigation {

AddressableViewExposer::AddressableViewExposer(const presentation::Frame& frame)
    : Canvas(frame.GetCanvas()), ViewInPlayableData(frame.ViewIn()), ViewOutPlayableData(frame.ViewOut()) {}

void AddressableViewBase::WarmupOpen(ViewEntity*) {
  if (!exposer_) return Load();
  Show();
  InformOpeningWarmupComplete();
}

void AddressableViewBase::Open(ViewEntity*) { PlayOpen(exposer_->ViewInPlayableData, true); }

void AddressableViewBase::Close(ViewEntity& to) {
  BlockNavigation(true);
  exposer_->ViewOutPlayableData.PlayThenWhilePlayingAsObservable()
      .Subscribe([this, &to] {
        Hide();
        if (ShouldReleaseWhenGoingTo(to)) Release();
        BlockNavigation(false);
        InformClosed();
      })
      .AddTo(Disposable);
}

bool AddressableViewBase::ShouldReleaseWhenGoingTo(const ViewEntity&) const { return true; }

void AddressableViewBase::Load() {
  loader_
      ->LoadAddressableViewAsync(
          {.Address = address_, .PostLoadDelegate = [this](const Ref<SceneObject>& root) { Adopt(root); }})
      .Subscribe([this] { exposer_ ? AddressableLoaded() : InformOpeningWarmupFailed(); })
      .AddTo(Disposable);
}

void AddressableViewBase::Adopt(const Ref<SceneObject>& root) {
  if (!root) return;
  root_ = root;
  exposer_ = root->Get<AddressableViewExposer>();
  if (exposer_) return Show();
  log::Error("The template {} has no view exposer", address_);
  Release();
}

void AddressableViewBase::Show() const {
  root_->SetActive(true);
  cameraStack_->AddCanvasToStack(exposer_->Canvas);
}

void AddressableViewBase::Hide() const {
  cameraStack_->RemoveCanvasFromStack(exposer_->Canvas);
  root_->SetActive(false);
}

void AddressableViewBase::Release() {
  root_->Destroy();
  root_ = {};
  exposer_ = {};
}

}  // namespace lorvane::navigation
