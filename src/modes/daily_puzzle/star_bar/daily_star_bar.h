// The star gauge and its flying stars, as the board drives them.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/json_reader.h"
#include "hud/screens/game_screen_slots.h"
#include "modes/daily_puzzle/star_bar/flying_stars.h"

namespace lorvane::contracts {
struct DailyPuzzleSettings;
}
namespace lorvane::hud {
class FrontExposer;
}

namespace lorvane::modes {

class DailyPuzzleProgressBarBehaviour;

class DailyStarBar final : public Injectable, public hud::IDailyStarBar {
 public:
  // `flight` has the look and the pace of every star's flight.
  DailyStarBar(Ref<DailyPuzzleProgressBarBehaviour> gauge, AddStarData flight)
      : gauge_(std::move(gauge)), flight_(std::move(flight)) {}

  void Show(int wordCount) override;
  void SetFillAmount(float share) override;
  void SmoothSetFillAmount(float share) override;
  Seconds FlyStarFrom(SceneObject& cell) override;

 private:
  Inject<contracts::DailyPuzzleSettings> settings_{*this};
  Inject<hud::FrontExposer> front_{*this};
  Ref<DailyPuzzleProgressBarBehaviour> gauge_;
  AddStarData flight_;
};

void DailyStarBarInstaller(Container& container, const JsonReader& flight);

}  // namespace lorvane::modes
