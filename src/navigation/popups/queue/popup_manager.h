// The game's one popup queue, which puts the popup in front above the dim and paused ones below it.
#pragma once

#include "navigation/popups/queue/background_popup.h"
#include "navigation/popups/queue/popup_flow_manager.h"

namespace lorvane::navigation {

class PopupManager final : public PopupFlowManager {
  static constexpr int Step = 100;
  static constexpr int PausedLevels = 10;

  int StandardDepth() const override { return background_->Canvas->SortingOrder(); }
  int BackDepth() const override { return StandardDepth() - Step * PausedLevels; }
  int DepthStep() const override { return Step; }

  Inject<BackgroundPopupExposer> background_{*this};
};

}  // namespace lorvane::navigation
