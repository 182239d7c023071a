// A popup that sits in the scene and shows and hides itself, outside the queue. No view changes while it is
// open.
#pragma once

#include <string_view>
#include <vector>

#include "contracts/navigation/navigation_pause.h"
#include "presentation/animation/playable_asset_data.h"

namespace lorvane::contracts {
class INavigationBlockedStream;
}

namespace lorvane::navigation {

// Each stream fires when its motion is over, and must be subscribed to: that is what lifts the block and, on
// closing, the pause. Misuse is logged and never thrown.
class PopupBase : public Component {
 public:
  bool IsVisible() const { return visible_; }

  Observable<Unit> DisplayPopup(const presentation::PlayableAssetData& viewIn, bool acceptDuplicate,
                                bool blockNavigation);
  // `playViewIn` starts the motion and returns the stream of its end.
  Observable<Unit> DisplayPopup(const Callback<Observable<Unit>()>& playViewIn, bool acceptDuplicate,
                                bool blockNavigation);
  // One after another, from the moment of subscribing.
  Observable<Unit> DisplayPopup(const std::vector<presentation::PlayableAssetData>& viewIns,
                                bool acceptDuplicate, bool blockNavigation);

  Observable<Unit> ClosePopup(const presentation::PlayableAssetData& viewOut, bool blockNavigation);
  void ClosePopupImmediate(const presentation::PlayableAssetData& viewOut);

 protected:
  // Just before the way in, and just after the way out.
  virtual void OnVisibleChanged() {}

 private:
  void PauseNavigationManager();
  void ResumeNavigationManager();
  void BlockNavigation(bool blocked) const;
  void Report(std::string_view misuse) const;

  InjectOptional<contracts::INavigationPause> navigation_{*this};
  InjectOptional<contracts::INavigationBlockedStream> blocked_{*this};
  contracts::PauseToken pause_;
  bool visible_ = false;
};

}  // namespace lorvane::navigation
