/*
 * Builds a view's objects from its template during the opening warmup, and hides them, by default
 * also destroying them, once the way out has played. Load() hands the new root to Adopt(), reads
 * its pictures, and shows it before the warmup is reported as done. root_ and exposer_ are filled
 * and emptied together, and exposer_ decides whether the next warmup has to load or only to show.
 */
#include "navigation/views/addressable_view_entity.h"

#include "engine/assets/assets.h"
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

// Relies on a completed warmup, which is what guarantees that exposer_ is set.
void AddressableViewBase::Open(ViewEntity*) { PlayOpen(exposer_->ViewInPlayableData, true); }

void AddressableViewBase::Close(ViewEntity& to) {
  BlockNavigation(true);
  exposer_->ViewOutPlayableData.PlayThenWhilePlayingAsObservable()
      .Subscribe([this, &to] {
        // Hiding needs the root and the exposer, so it comes before the release. The report comes
        // last, since it may start the next stage at once, and by then the block must be lifted.
        Hide();
        if (ShouldReleaseWhenGoingTo(to)) Release();
        BlockNavigation(false);
        InformClosed();
      })
      .AddTo(Disposable);
}

bool AddressableViewBase::ShouldReleaseWhenGoingTo(const ViewEntity&) const { return true; }

// Adopt() runs inside the load, so root_ is settled when the pictures are listed. If it kept
// nothing, the list is empty and the last step reports the failure, which lets the manager take
// the move back.
void AddressableViewBase::Load() {
  // The view comes on screen once its pictures have been read, so that no frame waits for them and none of
  // them is missing from its first frame.
  loader_
      ->LoadAddressableViewAsync(
          {.Address = address_, .PostLoadDelegate = [this](const Ref<SceneObject>& root) { Adopt(root); }})
      .SelectMany(
          [this] { return assets_->ReadAhead(root_ ? PicturesUnder(*root_) : std::vector<Sprite>()); })
      .Subscribe([this] {
        if (!exposer_) return InformOpeningWarmupFailed();
        Show();
        AddressableLoaded();
      })
      .AddTo(Disposable);
}

void AddressableViewBase::Adopt(const Ref<SceneObject>& root) {
  if (!root) return;
  root_ = root;
  exposer_ = root->Get<AddressableViewExposer>();
  if (exposer_) {
    // Awake, so that it asks for all it shows, but not yet drawn.
    root_->SetActive(true);
    return;
  }
  log::Error("The template {} has no view exposer", address_);
  // root_ was set above even without an exposer, because Release() destroys the objects through
  // it.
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
