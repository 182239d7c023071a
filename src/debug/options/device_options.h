// The debug options for the device's notifications and its games service.
#pragma once

#include "debug/options/option_list.h"
#include "engine/core/inject.h"

namespace lorvane::backend {
class IGamesServiceController;
}
namespace lorvane::modes {
class DailyPuzzleHelper;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::inline engine {
class IClock;
class Random;
}  // namespace lorvane::inline engine
namespace lorvane::inline foundation {
class NativeGoToSettings;
}

namespace lorvane::debug {

// The actions capture this object, so it must outlive the list that Declare fills.
class DeviceOptions final : public Injectable, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  // Writes a streak of six days whose last day lies `daysAgo` days before the current UTC date.
  void EndSixDayStreak(int daysAgo);
  // Gives each earlier day of this month at least one star and today none, overwriting the scores
  // through calendar_.
  void NearlyCompleteDailyPuzzles();

  Inject<data::UserData> profile_{*this};
  Inject<backend::IGamesServiceController> gamesService_{*this};
  Inject<modes::DailyPuzzleHelper> calendar_{*this};
  // Picks the stars of the earlier days, so two runs can give different months.
  Inject<Random> random_{*this};
  Inject<IClock> clock_{*this};
  Inject<NativeGoToSettings> deviceSettings_{*this};
};

}  // namespace lorvane::debug
