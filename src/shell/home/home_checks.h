// The popups that may greet the player at home, in order of priority.
#pragma once

#include <optional>

#include "engine/core/inject.h"
#include "engine/core/observable.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::shell {

// What home does once a popup has closed.
enum class HomeCheckState { Continue, Finished, ToGame, ToTeam, ToCalendar };

class HomeChecks final : public Injectable {
 public:
  // Shows the first popup that is due, and answers when it closes; or answers Finished at once. Each check
  // keeps its own record of having been shown, so the next run moves on.
  Observable<HomeCheckState> Run();

 private:
  Inject<hud::CommonInjectables> common_{*this};
};

}  // namespace lorvane::shell
