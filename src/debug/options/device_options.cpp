#include "debug/options/device_options.h"

#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "foundation/notifications/native_go_to_settings.h"

namespace lorvane::debug {

void DeviceOptions::Declare(OptionList& options) {
  options.Category("Notifications").Action("GoToAppNotificationSettings", [this] {
    deviceSettings_->GoToNotificationsSettings();
  });

  options.Category("Google Play Games")
      .Action("Cheat7ConsecutiveDaysLogin", [this] { EndSixDayStreak(1); })
      .Action("CheatMissed7ConsecutiveDaysLogin", [this] { EndSixDayStreak(2); })
      .Property("NbLeaderboardSeen", *profile_, &data::UserData::NbLeaderboardSeen,
                &data::UserData::SetNbLeaderboardSeen);
}

void DeviceOptions::EndSixDayStreak(int daysAgo) {
  profile_->SetLastDayPlayed(clock_->UtcNow().Date().AddDays(-daysAgo));
  profile_->SetConsecutiveDaysPlayed(6);
}

}  // namespace lorvane::debug
