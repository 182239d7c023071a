/*
 * Shows and hides a popup while holding a pause of the navigation manager. The three ways of
 * opening end in the overload with a callback, which marks the popup visible and takes the pause
 * before any motion starts; closing plays the motion first and gives the pause back when it ends.
 * Blocking is separate and lasts only as long as one motion. Both injected services are optional,
 * and visibility is tracked without them.
 */
#include "navigation/popups/standalone/popup_base.h"

#include "contracts/navigation/navigation_blocked_stream.h"
#include "engine/core/log.h"

namespace lorvane::navigation {
namespace {

using presentation::PlayableAssetData;

constexpr std::string_view NotVisible = "Trying to close popup that is not visible.";

}  // namespace

Observable<Unit> PopupBase::DisplayPopup(const PlayableAssetData& viewIn, bool acceptDuplicate,
                                         bool blockNavigation) {
  // Captured by reference because the callback runs before this call returns.
  return DisplayPopup([&viewIn] { return viewIn.PlayThenWhilePlayingAsObservable(); }, acceptDuplicate,
                      blockNavigation);
}

Observable<Unit> PopupBase::DisplayPopup(const Callback<Observable<Unit>()>& playViewIn, bool acceptDuplicate,
                                         bool blockNavigation) {
  // An open popup gives its token back first; otherwise the new pause would overwrite it and the
  // old one could no longer be ended. OnVisibleChanged() therefore runs twice, for hidden and for
  // shown.
  if (visible_) {
    if (!acceptDuplicate) Report("Trying to open popup on another with same instance.");
    ResumeNavigationManager();
  }
  PauseNavigationManager();
  if (!blockNavigation) return playViewIn();
  BlockNavigation(true);
  return playViewIn().Do([self = Ref<PopupBase>(*this)] { self->BlockNavigation(false); });
}

Observable<Unit> PopupBase::DisplayPopup(const std::vector<PlayableAssetData>& viewIns, bool acceptDuplicate,
                                         bool blockNavigation) {
  Observable<Unit> sequence = Observable<Unit>::Return({});
  for (const PlayableAssetData& viewIn : viewIns) {
    // Captured by value, as it runs only once the stream is subscribed to. An empty list leaves a
    // stream that fires at once, and the popup still opens.
    sequence = sequence.SelectMany([viewIn] { return viewIn.PlayThenWhilePlayingAsObservable(); });
  }
  return DisplayPopup([sequence] { return sequence; }, acceptDuplicate, blockNavigation);
}

Observable<Unit> PopupBase::ClosePopup(const PlayableAssetData& viewOut, bool blockNavigation) {
  if (!visible_) {
    Report(NotVisible);
    return Observable<Unit>::Return({});
  }
  if (blockNavigation) BlockNavigation(true);
  return viewOut.PlayThenWhilePlayingAsObservable().Do([self = Ref<PopupBase>(*this), blockNavigation] {
    self->ResumeNavigationManager();
    if (blockNavigation) self->BlockNavigation(false);
  });
}

void PopupBase::ClosePopupImmediate(const PlayableAssetData& viewOut) {
  if (!visible_) return Report(NotVisible);
  viewOut.EvaluateLastFrame();
  ResumeNavigationManager();
}

void PopupBase::PauseNavigationManager() {
  if (std::exchange(visible_, true)) Report("Try to pause twice");
  if (navigation_) pause_ = navigation_->Pause(ClassNameOf(*this));
  OnVisibleChanged();
}

void PopupBase::ResumeNavigationManager() {
  visible_ = false;
  OnVisibleChanged();
  if (!navigation_) return;
  if (!pause_.IsValid()) return Report("No navigation pause token the end of a popup");
  // pause_ is emptied before the call, so a popup reopened by a listener keeps its new token.
  navigation_->TryToResume(std::exchange(pause_, {}));
}

void PopupBase::BlockNavigation(bool blocked) const {
  if (blocked_) blocked_->BlockNavigation(blocked);
}

void PopupBase::Report(std::string_view misuse) const { log::Error("{} {}", misuse, ClassNameOf(*this)); }

}  // namespace lorvane::navigation
