// Runs the basic hint button, with its hour-long sale.
#pragma once

#include <optional>
#include <string>

#include "engine/core/seconds.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

class HintVendor;
struct GameViewExposer;

// "59:05", or "01:00:00" from an hour up.
std::string FormatSaleCountdown(Seconds left);

class HintsController final : public AbstractController<HintsController> {
 private:
  void InitializeController() override;
  void UpdateSale();
  void UseBasicHint();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<HintVendor> vendor_{*this};
  Inject<IClock> clock_{*this};

  // Unknown for the first second.
  std::optional<int> price_;
};

}  // namespace lorvane::game
