/*
 * Checks how events are scheduled, chosen, joined, stored, themed and timed, by calling the rules
 * directly without a scene or a manager. The helpers place events and the current time on days
 * counted from one Monday, so most rows can be worked out by hand. EventRules carries the time,
 * the unlock flags and what is known of the tournament; a test changes one of these and asks the
 * same question again. The later tests cover the saved JSON, the theme lookup and the wording of
 * the countdown.
 */
#include <gmock/gmock.h>

#include "hud/events/event_choice.h"
#include "hud/events/event_data_save.h"
#include "hud/events/event_theme.h"
#include "hud/events/event_timer_text.h"

namespace lorvane::hud {
namespace {

using contracts::LeaderboardInfo;
using contracts::LeaderboardState;
using testing::ElementsAre;
using enum WordGameEventType;

// Day 0 for the helpers below. It opens ISO week 10 of 2026, which is the week the save test
// expects in its JSON.
const DateTime Monday{2026, 3, 2};

// The end is exclusive: firstDay 2 with one day runs from midnight on Wednesday to midnight on
// Thursday.
EventData Event(std::string id, WordGameEventType type, int firstDay, int days) {
  return {.Id = std::move(id),
          .Type = type,
          .BeginDate = Monday.AddDays(firstDay),
          .DurationInSecs = days * DaysToSecs};
}

EventRules UnlockedOn(int day) {
  return {.Now = Monday.AddDays(day), .CollectiblesUnlocked = true, .LeaderboardUnlocked = true};
}

LeaderboardInfo PeriodUntil(DateTime end) {
  return {.State = LeaderboardState::InGroup, .CurrentPeriodInfo = contracts::CurrentPeriodInfo{1, end}};
}

std::vector<std::string> Ids(const std::vector<EventData>& events) {
  std::vector<std::string> ids;
  for (const EventData& event : events) ids.push_back(event.Id);
  return ids;
}

// The given time is a Tuesday in ISO week 1 of 2025, whose Monday is 30 December 2024, so the two
// weeks end on 13 January. "in" runs from Friday the 10th to the 12th and is listed, while "at the
// limit" ends on the 13th itself and is not. The second weekly event stays although it ends on the
// 14th, and the one of type None is dropped.
TEST(EventSchedule, ListsTwoWeeksAndTheDatedEventsThatEndWithinThem) {
  const auto conf = [](std::string id, EventDataConf::Day day, int days,
                       WordGameEventType type = Collection) {
    return EventDataConf{.Id = std::move(id), .Type = type, .DayInWeek = day, .DurationInDays = days};
  };
  using enum EventDataConf::Day;
  const EventSchedule configured{
      {conf("w-{week}", Sunday, 2), conf("off", Friday, 1, None)},
      {{conf("in", Friday, 2), 2025, 2}, {conf("at the limit", Friday, 3), 2025, 2}}};

  const EventsSchedule schedule = configured.ToEventSchedule({2024, 12, 31, 15, 0, 0});

  ASSERT_THAT(Ids(schedule.DefaultSchedule), ElementsAre("w-2025-W01", "w-2025-W02"));
  EXPECT_EQ(schedule.DefaultSchedule[0].BeginDate, DateTime(2025, 1, 5));
  EXPECT_EQ(schedule.DefaultSchedule[1].EndDate(), DateTime(2025, 1, 14));
  EXPECT_THAT(Ids(schedule.ParticularSchedule), ElementsAre("in"));
}

// On day 0 the weekly event is running, but the dated one of day 2 overlaps it, so nothing is
// chosen. By day 3 both the dated and the registered event have ended, which frees the weekly one
// for its last day. "later" is not held back on day 7, because "adjacent" begins on day 11, just
// when "later" ends.
TEST(EventChoice, PrefersTheRegisteredEventThenADatedOneWhichAlsoHoldsBackAWeeklyOne) {
  const EventsSchedule schedule{{Event("weekly", Collection, 0, 4), Event("later", Collection, 7, 4)},
                                {Event("dated", Collection, 2, 1), Event("adjacent", Collection, 11, 1)}};
  const EventData unlisted = Event("unlisted", Collection, 0, 3);
  const struct {
    int Day;
    std::optional<EventData> Registered;
    std::string Actual;
  } cases[] = {{0, {}, ""}, {2, {}, "dated"}, {2, unlisted, "unlisted"}, {3, unlisted, "weekly"},
               {4, {}, ""}, {7, {}, "later"}};
  for (const auto& [day, registered, actual] : cases) {
    EXPECT_EQ(ChooseActualEvent(schedule, registered, UnlockedOn(day)).value_or(EventData{}).Id, actual)
        << day;
  }
}

// "first" fills days 1 to 3 and wins over "tie" by being listed earlier. "overlap" begins on day
// 2, before "first" is over, whereas "adjacent" begins exactly at its end and follows. "displaced"
// would fit from day 5, but it overlaps the dated event of day 6 and gives way to it.
TEST(EventChoice, WalksUpcomingEventsEndToEndPastOverlapsAndEmptyOnes) {
  const EventsSchedule schedule{
      {Event("empty", Collection, 1, 0), Event("first", Collection, 1, 2), Event("tie", Collection, 1, 1),
       Event("overlap", Collection, 2, 3), Event("displaced", Collection, 5, 3)},
      {Event("adjacent", Collection, 3, 1), Event("dated", Collection, 6, 1)}};
  EXPECT_THAT(Ids(ListUpcomingEvents(schedule, UnlockedOn(0))), ElementsAre("first", "adjacent", "dated"));
}

TEST(EventRules, ACollectionEventMustBeUnlockedAndBeginAfterTheLastOne) {
  const EventData event = Event("c", Collection, 0, 4);
  EventRules rules = UnlockedOn(1);
  rules.LastRegisteredEventDate = Monday;
  EXPECT_TRUE(rules.CanRegisterToEvent(event));
  // An equal date was still accepted above; one second past the event's beginning is enough to
  // refuse it.
  rules.LastRegisteredEventDate = Monday + 1s;
  EXPECT_FALSE(rules.CanRegisterToEvent(event));

  // Being locked bars joining but does not end the event, so the two questions must stay separate.
  const EventRules locked{.Now = Monday};
  EXPECT_FALSE(locked.CanRegisterToEvent(event));
  EXPECT_TRUE(locked.IsAlive(event));
}

// On day 5 the event has 48h left by its own dates. A server period can shorten that to 3h but not
// stretch it to 60h, and a period that ends right now ends the event too. With no period known the
// event lives on by its dates but cannot be joined.
TEST(EventRules, ATournamentFollowsTheServersPeriod) {
  const EventData event = Event("t", Leaderboard, 4, 3);
  EventRules rules = UnlockedOn(5);
  const struct {
    std::optional<LeaderboardInfo> Known;
    bool Joinable, Alive;
    Seconds Left;
    bool Safe;
  } cases[] = {{std::nullopt, false, true, 48h, true},
               {PeriodUntil(rules.Now + 3h), true, true, 3h, true},
               {PeriodUntil(rules.Now + 60h), true, true, 48h, true},
               {PeriodUntil(rules.Now), false, false, 0s, true},
               {LeaderboardInfo{.State = LeaderboardState::ServiceError}, false, true, 48h, false}};
  for (const auto& expected : cases) {
    // The pointer difference is the row's index, which tells a failing row from the others.
    SCOPED_TRACE(&expected - cases);
    rules.Tournament = expected.Known;
    EXPECT_EQ(rules.CanRegisterToEvent(event), expected.Joinable);
    EXPECT_EQ(rules.IsAlive(event), expected.Alive);
    EXPECT_EQ(rules.TimeLeft(event), (TimeLeftData{expected.Left, Leaderboard, expected.Safe}));
  }
  // Registration takes over the shortened end, so the registered event stops with the server's
  // period and not two days later.
  rules.Tournament = PeriodUntil(rules.Now + 3h);
  EXPECT_EQ(rules.ValidateRegistrationData(event).EndDate(), rules.Now + 3h);
}

TEST(EventRules, TheNextTournamentBeginsWithTheServersNextPeriod) {
  const EventData event = Event("t", Leaderboard, 4, 3);
  EventRules rules = UnlockedOn(3);
  rules.Tournament = LeaderboardInfo{.State = LeaderboardState::None};
  EXPECT_FALSE(rules.CanRegisterToUpcomingEvent(event));
  EXPECT_LT(rules.TimeToUpcoming(event).TimeSpan, 0s);

  // The event's own date is 24h away, but the period starts 2h after it, hence 26h. Before a next
  // period was known, the negative span stood for having nothing to count down to.
  rules.Tournament->NextPeriodInfo = {event.BeginDate + 2h, event.EndDate()};
  EXPECT_TRUE(rules.CanRegisterToUpcomingEvent(event));
  EXPECT_EQ(rules.TimeToUpcoming(event).TimeSpan, 26h);
}

TEST(EventDataSave, KeepsItsFormatAndRestoresToMidnight) {
  EventData tournament = Event("t", Leaderboard, 6, 5);
  // The extra three hours must survive the round trip, so a tournament's length cannot be stored
  // in whole days.
  tournament.DurationInSecs += 3 * 3600;
  EXPECT_EQ(EventDataSave::Parse(EventDataSave::Of(tournament).ToJson()).ToEventData(), tournament);

  EventData collection = Event("c", Collection, 6, 7);
  // The five hours appear in none of the stored fields: a date is kept as year, week and day, with
  // Monday as 0, so Sunday is 6.
  collection.BeginDate += 5h;
  EXPECT_EQ(
      EventDataSave::Of(collection).ToJson(),
      R"({"Id":"c","Theme":0,"Type":1,"Year":2026,"Week":10,"DayInWeek":6,"Duration":7,"StockMain":0,"StockAlt":0})");

  const EventData unnamed = Event("", Collection, 6, 7);
  const std::string stored = EventDataSave::Of(unnamed).ToJson();
  EXPECT_TRUE(stored.starts_with(R"({"Id":null,"Theme":0,)")) << stored;
  EXPECT_EQ(EventDataSave::Parse(stored).ToEventData(), unnamed);
}

// An unknown type yields no event, yet the stock beside it is still read, and an unknown theme
// becomes Default. The texts in the loop must already fail in Parse, before a caller can ask for
// the event.
TEST(EventDataSave, ToleratesUnknownKindsButNotImpossibleDates) {
  const EventDataSave unknownType = EventDataSave::Parse(R"({"Id":null,"Type":7,"StockMain":4})");
  EXPECT_FALSE(unknownType.ToEventData());
  EXPECT_EQ(unknownType.StockMain, 4);
  EXPECT_EQ(EventDataSave::Parse(R"({"Type":1,"Theme":9,"Year":2026,"Week":1})").ToEventData()->Theme,
            WordGameEventTheme::Default);

  for (const auto* text : {"[]", "{", R"({"Type":1})", R"({"Type":1,"Year":2000000000,"Week":1})",
                           R"({"Type":1,"Year":2026,"Week":1,"Duration":99999})",
                           R"({"Type":2,"Year":2026,"Week":1,"DayInWeek":-2000000000})",
                           R"({"Type":2,"Year":9999,"Week":50,"Duration":2000000000})"}) {
    EXPECT_ANY_THROW(EventDataSave::Parse(text)) << text;
  }
}

// A look is sought by theme first, then by event type, then by position in the list. Type None
// combined with a theme other than Clover throws, even though the list has a first entry.
TEST(EventTheme, FallsBackFromCloverToTheTypeToTheFirstEntry) {
  using Look = WordGameEventVisualTheme;
  const WordGameEventDataList all{{{Look::Clover}, {Look::Leaf}, {Look::Diamond}}};
  const WordGameEventDataList noClover{{{Look::Leaf}, {Look::Diamond}}};
  const WordGameEventDataList cloverOnly{{{Look::Clover}}};

  EXPECT_EQ(all.FindTheme(WordGameEventTheme::Pimbel, Collection).Theme, Look::Leaf);
  EXPECT_EQ(all.FindTheme(WordGameEventTheme::Clover, None).Theme, Look::Clover);
  EXPECT_EQ(noClover.FindTheme(WordGameEventTheme::Clover, Leaderboard).Theme, Look::Diamond);
  EXPECT_EQ(cloverOnly.FindTheme(WordGameEventTheme::Default, Leaderboard).Theme, Look::Clover);
  EXPECT_THROW(all.FindTheme(WordGameEventTheme::Default, None), std::out_of_range);
}

// Exactly 24h still gets the long wording. Half a second less is cut down to 23:59:59, not rounded
// up to a day, and a negative span reads as zero.
TEST(EventTimer, ChangesItsWordingAtOneDay) {
  const WordGameEventTimerLocalizationData timer;
  EXPECT_EQ(timer.LocalizeTimer(24h), Text("Timer/Long", 1, "00"));
  EXPECT_EQ(timer.LocalizeTimer(24h - 0.5s), Text("Timer/Short", "23", "59", "59"));
  EXPECT_EQ(timer.LocalizeTimer(-5s), Text("Timer/Short", "00", "00", "00"));
}

}  // namespace
}  // namespace lorvane::hud
