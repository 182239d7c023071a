/*
 * Decides whether a returning player gets a gift, and opens the popup if so. Check swaps the
 * stored day of activity for today, then judges the absence by the old day, with the threshold and
 * the coins taken from the remote configuration.
 */
#include "engagement/welcome_back/welcome_back_controller.h"

#include "data/dates/chrono.h"
#include "data/profile/user_data.h"
#include "engagement/welcome_back/welcome_back_popup.h"
#include "engine/core/clock.h"
#include "navigation/popups/popup_binding.h"

namespace lorvane::engagement {

bool IsWelcomeBackDue(std::int64_t lastActivityDay, std::int64_t inactivityDays, DateTime utcNow) {
  if (lastActivityDay <= 0) return false;
  // Only whole days count: from day 100 to 18:00 on day 103 is 3.75 days, floored to 3, which
  // meets a threshold of 3.
  const auto away = std::chrono::floor<std::chrono::days>(utcNow - data::Chrono::FromDays(lastActivityDay));
  return away.count() >= inactivityDays;
}

int WelcomeBackController::GetReward(const IRemoteConfig& config) {
  return config.GetInt("welcome_back_reward_coins");
}

std::optional<Observable<Unit>> WelcomeBackController::Check(const IRemoteConfig& config) {
  // Read before the next line overwrites it; afterwards the absence would always come out as 0
  // days.
  const std::int64_t lastDay = userData_->LastActivityDateInDays();
  userData_->SetLastActivityDateInDays(data::Chrono::NowToDays(*clock_));
  const std::int64_t inactivityDays = config.GetLong("welcome_back_inactivity_duration_days");
  if (!IsWelcomeBackDue(lastDay, inactivityDays, clock_->UtcNow())) return std::nullopt;
  return welcomeBackPopupEntity_->DisplayPopup(GetReward(config));
}

void WelcomeBackInstaller(Container& container) {
  container.Bind<WelcomeBackController>();
  navigation::BindPopupFlowEntity<WelcomeBackPopupFlowEntity>(container, BuildWelcomeBackPopup);
}

}  // namespace lorvane::engagement
