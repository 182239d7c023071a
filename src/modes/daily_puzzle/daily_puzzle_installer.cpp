/*
 * Reads the daily puzzle's settings, binds its services and controller, and passes the container
 * on to the installers of its screens. The end screen's installer resolves the Scene and the
 * CameraStackManager at once, so both have to be bound before this runs.
 */
#include "modes/daily_puzzle/daily_puzzle_installer.h"

#include "data/profile/user_data.h"
#include "engine/core/packaged.h"
#include "foundation/binding.h"
#include "modes/daily_puzzle/calendar/calendar_view_entity.h"
#include "modes/daily_puzzle/daily_puzzle_controller.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"
#include "modes/daily_puzzle/daily_puzzle_popups.h"
#include "modes/daily_puzzle/end_of_game/daily_end_game_controller.h"
#include "modes/daily_puzzle/replay_vendor.h"
#include "modes/daily_puzzle/star_bar/daily_star_bar.h"

namespace lorvane::modes {

void DailyPuzzleInstaller(Container& container) {
  const JsonReader config = LoadConfig("daily_puzzle");
  container.BindValue(contracts::DailyPuzzleSettings{config.Get<float>("step1Threshold"),
                                                     config.Get<float>("step2Threshold"),
                                                     config.Get<float>("step3Threshold")});
  // Bound under its own type and as IDailyPuzzleProgress, so that users of the interface need not
  // know the helper.
  container.BindFactory<DailyPuzzleHelper, DailyPuzzleHelper, contracts::IDailyPuzzleProgress>(
      [](Container& services) {
        // The helper keeps references to the profile and the clock and owns neither, so both must
        // outlive it.
        return std::make_shared<DailyPuzzleHelper>(services.Resolve<data::UserData>(),
                                                   services.Resolve<IClock>());
      });
  container.Bind<ReplayVendor>();
  BindController<DailyPuzzleController>(container);
  DailyPuzzleCalendarInstaller(container);
  DailyStarBarInstaller(container, config["flyingStar"]);
  DailyPuzzleEndGameInstaller(container);
  DailyPuzzlePopupsInstaller(container);
}

}  // namespace lorvane::modes
