/*
 * Checks which local notifications are pending once the player has left the game, and how the
 * notification channel treats an identifier it already knows. The fixture installs the
 * notification code with a push service that has nothing to say. A test then sets up the level,
 * profile or events, calls Leave to pause and resume the game, and compares the identifiers still
 * scheduled. Calls reads what the fake device was asked to do, such as send, update or open the
 * settings.
 */
#include <gmock/gmock.h>

#include "contracts/navigation/active_view.h"
#include "engagement/reminders/local_notification_scheduler.h"
#include "engagement/reminders/mobile_notification_controller.h"
#include "engagement/reminders/notification_installer.h"
#include "engine/host/app_lifecycle.h"
#include "hud/events/event_schedule.h"
#include "platform/cloud/push_messaging.h"
#include "platform/notifications.h"
#include "support/data/puzzles.h"
#include "support/hud/hud_test.h"

namespace lorvane::engagement {
namespace {

using contracts::LeaderboardInfo;
using contracts::WordGameEventType;
using platform::NotificationStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// General stands for two identifiers, itself and the next number. Inside the fixture the inherited
// member Tournament hides the constant of that name, which is why the tests write
// engagement::Tournament.
constexpr int General = 1000, Hint = 2000, Tournament = 3000, Collection = 4000;
constexpr std::string_view Chance = "notification_trigger_probability_percents";

class NoPushMessages final : public platform::IPushMessaging {
  Task<std::string> GetTokenAsync() override { return CompletedTask(std::string()); }
  Observable<std::string> TokenReceived() const override { return {}; }
  Observable<platform::PushMessage> MessageReceived() const override { return {}; }
};

class RemindersTest : public hud::HudTest {
 protected:
  RemindersTest() {
    // At 100 percent the reminders do not depend on a random draw, so the expected lists are
    // stable; a test that wants none sets 0.
    RemoteConfig.Set(Chance, 100);
    Tournament.Known.SetValue(LeaderboardInfo());
  }

  void Install(Container& container) override {
    container.Bind<AppLifecycle>();
    container.Bind<NoPushMessages, platform::IPushMessaging>();
    BindBlankView(contracts::ViewEntityId::Collection);
    NotificationInstaller(container);
  }

  // Goes to the background and back, and tells what is pending.
  std::vector<int> Leave() {
    // Pausing has to come first, as it stands for the departure. The statuses are read after the
    // return, so a reminder counts only if coming back leaves it scheduled.
    for (const bool paused : {true, false}) Get<AppLifecycle>().SetPaused(paused);
    std::vector pending{General, General + 1, Hint, engagement::Tournament, Collection};
    // Erasing keeps the order of the list above, so the tests can compare with ElementsAre
    // whatever the order of scheduling.
    std::erase_if(pending, [this](int id) { return StatusOf(id) != NotificationStatus::Scheduled; });
    return pending;
  }

  NotificationStatus StatusOf(int id) { return Get<platform::INotifications>().StatusOf(id); }
  std::vector<Json> Calls(std::string_view call) { return Profile.System.Calls("notifications", call); }
};

TEST(Reminders, ACollectionEventThatHasBegunComesAgainAWeekLater) {
  const auto event = [](WordGameEventType type, int day) {
    return contracts::EventData{.Type = type, .BeginDate = {2026, 3, day}, .DurationInSecs = 3600};
  };
  // The events are deliberately out of date order, and an earlier leaderboard event is mixed in,
  // so neither the first entry nor the wrong type may be picked.
  const hud::EventsSchedule schedule{{event(WordGameEventType::Leaderboard, 4),
                                      event(WordGameEventType::Collection, 12),
                                      event(WordGameEventType::Collection, 2)}};
  EXPECT_EQ(GetNextCollectionEventStartTime(schedule, {2026, 3, 1}), DateTime(2026, 3, 2));
  // The event of the 2nd has begun by the 3rd and is expected again on 2 + 7 = the 9th, which
  // comes before the other one on the 12th.
  EXPECT_EQ(GetNextCollectionEventStartTime(schedule, {2026, 3, 3}), DateTime(2026, 3, 9));
  EXPECT_EQ(GetNextCollectionEventStartTime({}, {2026, 3, 3}), std::nullopt);
}

TEST_F(RemindersTest, EachDepartureReplacesThemWithWhatSuitsThePlayer) {
  StartAtHome();
  const data::LevelData level = MakeLevel();
  LevelLoaded.OnNext(level);
  EXPECT_THAT(Leave(), ElementsAre(General, General + 1));

  // One found word is enough to turn an untouched level into one in progress: the hint then
  // replaces both general reminders instead of joining them.
  level.SavedData().DiscoverWord(0);
  EXPECT_THAT(Leave(), ElementsAre(Hint));
  EXPECT_THAT(Calls("send").back()["text"].Text(), testing::HasSubstr("CAST"));

  // The hint from the last departure is still scheduled here, so an empty result also shows that
  // old reminders are removed when no new one is chosen.
  RemoteConfig.Set(Chance, 0);
  EXPECT_THAT(Leave(), IsEmpty());
}

TEST_F(RemindersTest, EventsThatWereAskedForTakeThePlaceOfTheOthers) {
  StartAtHome();
  Tournament.Known.SetValue(LeaderboardInfo{.NextPeriodInfo = {{{2026, 3, 6}, {2026, 3, 9}}}});
  Profile->SetLeaderboardNotificationsEnabled(true);
  EXPECT_THAT(Leave(), ElementsAre(engagement::Tournament));
  // The next period begins at midnight on 6 March, while the reminder is due in the hour from
  // 10:00 that day; the minutes are left open.
  EXPECT_THAT(Calls("send").back()["at"].Text(), testing::StartsWith("2026-03-06T10:"));

  Profile->SetCollectionNotificationsEnabled(true);
  EXPECT_THAT(Leave(), ElementsAre(engagement::Tournament, Collection));
}

TEST_F(RemindersTest, AKnownIdentifierIsUpdatedOrIfItsTimeHasPassedCancelled) {
  StartAtHome();
  auto& channel = Get<MobileNotificationController>();
  // The delay of -1 min is already past and sends nothing, 5 min sends the first notification, and
  // 9 min finds identifier 7 pending and updates it. That makes one send and one update from three
  // calls.
  for (const auto delay : {-1min, 5min, 9min}) channel.Schedule({.Identifier = 7, .Delay = delay});
  EXPECT_THAT(Calls("send"), SizeIs(1));
  EXPECT_THAT(Calls("update"), SizeIs(1));
  channel.Schedule({.Identifier = 7, .Delay = -1min});
  EXPECT_EQ(StatusOf(7), NotificationStatus::Unknown);
}

TEST_F(RemindersTest, TheBellLeadsToTheDevicesSettingsOnlyWhileTheyAreOff) {
  Profile->CollectiblesUnlocked.SetValue(true);
  StartAtHome();
  GoTo(contracts::ViewEntityId::Collection);
  Get<contracts::INavigationActiveViewReport>().SetActiveView(contracts::ViewEntityId::Collection);
  Advance(0.5s);
  TapOn("Header/notifications");
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());

  // With notifications allowed, the tap above opened no popup; from here the device reports them
  // as denied, so the same tap has to offer the settings.
  Profile.System.Faults.Set("notifications", "denied");
  TapOn("Header/notifications");
  Dismiss();
  EXPECT_THAT(OverflowingLabels(), IsEmpty());
  Choose("settings");
  EXPECT_THAT(Calls("open-settings"), SizeIs(1));
  // The tap was made in the collection view, so the wish to be notified is noted for collections
  // and not for the leaderboard.
  EXPECT_TRUE(Profile->CollectionNotificationsEnableRequired.Value());
  EXPECT_FALSE(Profile->LeaderboardNotificationsEnableRequired.Value());
}

}  // namespace
}  // namespace lorvane::engagement
