/*
 * Offers actions on notifications, achievements, the login streak and the daily puzzles. The
 * cheats only prepare stored data, one step short of a goal or just past it, and leave the game's
 * own rules to react.
 */
#include "debug/options/device_options.h"

#include "backend/achievements/i_games_service_controller.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "foundation/notifications/native_go_to_settings.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"

namespace lorvane::debug {

void DeviceOptions::Declare(OptionList& options) {
  options.Category("Notifications").Action("GoToAppNotificationSettings", [this] {
    deviceSettings_->GoToNotificationsSettings();
  });

  options.Category("Google Play Games")
      .Action("ShowAchievementsUI",
              [this] {
                // Without an enabled service and a signed-in player the action does nothing.
                if (gamesService_->Enabled() && gamesService_->Authenticated())
                  gamesService_->ShowAchievementsUI();
              })
      .Action("Cheat7ConsecutiveDaysLogin", [this] { EndSixDayStreak(1); })
      .Action("CheatMissed7ConsecutiveDaysLogin", [this] { EndSixDayStreak(2); })
      .Property("NbLeaderboardSeen", *profile_, &data::UserData::NbLeaderboardSeen,
                &data::UserData::SetNbLeaderboardSeen)
      .Action("NearlyCompleteDailyPuzzles", [this] { NearlyCompleteDailyPuzzles(); });
}

void DeviceOptions::NearlyCompleteDailyPuzzles() {
  const DateTime today = clock_->Today();
  // Runs from the first of the month to yesterday, so on the 1st it sets nothing. The bound is the
  // maximum plus one so that the maximum can be drawn too.
  for (DateTime day = today.StartOfMonth(); day < today; day = day.AddDays(1))
    calendar_->UpdateScore(day, random_->Range(1, modes::MaxStarCountPerDay + 1));
  // Today is left without stars, as the one day still to play.
  calendar_->UpdateScore(today, 0);
}

void DeviceOptions::EndSixDayStreak(int daysAgo) {
  // On 10 March, 1 gives 9 March, so today follows on as the seventh day, and 2 gives 8 March,
  // which leaves a day missed.
  profile_->SetLastDayPlayed(clock_->UtcNow().Date().AddDays(-daysAgo));
  profile_->SetConsecutiveDaysPlayed(6);
}

}  // namespace lorvane::debug
