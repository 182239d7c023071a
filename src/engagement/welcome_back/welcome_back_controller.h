// Welcomes a player who has been away for days.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/inject.h"
#include "engine/core/observable.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::inline foundation {
class IRemoteConfig;
}
namespace lorvane::data {
class UserData;
}

namespace lorvane::engagement {

class WelcomeBackPopupFlowEntity;

// From midnight of the last day plus the days of absence asked for; never on the first run, whose last day is
// 0.
bool IsWelcomeBackDue(std::int64_t lastActivityDay, std::int64_t inactivityDays, DateTime utcNow);

class WelcomeBackController final : public Injectable {
 public:
  static int GetReward(const IRemoteConfig& config);

  // Records today as a day of activity. The popup's closed stream, if there is a gift.
  std::optional<Observable<Unit>> Check(const IRemoteConfig& config);

 private:
  Inject<WelcomeBackPopupFlowEntity> welcomeBackPopupEntity_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<IClock> clock_{*this};
};

void WelcomeBackInstaller(Container& container);

}  // namespace lorvane::engagement
