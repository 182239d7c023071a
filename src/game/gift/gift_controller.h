// The board's button that offers coins for a video. It appears once a first video is ready, and is locked
// while none is.
#pragma once

#include <optional>

#include "foundation/abstract_controller.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

struct GameViewExposer;

class GiftController final : public AbstractController<GiftController> {
 private:
  void InitializeController() override;
  void ShowReadiness(bool isReady);
  void RequestVideo();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<GameViewExposer> exposer_{*this};

  // Unknown until the first configuration.
  std::optional<int> coins_;
};

}  // namespace lorvane::game
