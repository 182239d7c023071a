/*
 * Runs the event manager with a profile, a wallet and a scene, from start-up through joining,
 * holding and ending an event. What the profile holds before Start decides what is restored, and
 * later changes are taken up by Refresh. Skip moves the clock that events are dated by, while
 * Advance lets frames run so that labels redraw. The expected values imply a start at 10:00 on
 * Monday 2 March 2026, with the weekly collection event lasting until midnight on Friday the 6th.
 */
#include "hud/events/word_game_event_manager.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/events/event_behaviours.h"
#include "hud/events/event_data_save.h"
#include "hud/events/event_manager_schedule.h"
#include "support/hud/hud_test.h"

namespace lorvane::hud {
namespace {

using std::chrono::days;
using testing::HasSubstr;
using enum WordGameEventType;

class EventManagerTest : public HudTest {
 protected:
  WordGameEventManager& Events() const { return Get<WordGameEventManager>(); }
  std::string ActualId() const { return Events().ActualEvent().Value().value_or(EventData{}).Id; }
  int Stock() const { return Wallet().Balance(CurrencyType::Event); }
  void Skip(Seconds time) { Profile.System.Time.Advance(time); }

  // The flag has to be set before Start, so that the event is already joined when the test goes
  // on.
  void StartInCollectionEvent() {
    Profile->CollectiblesUnlocked.SetValue(true);
    Start();
  }

  // The behaviour sits on the same object as its label, so hiding that object hides the text.
  template <class Countdown>
  Label& AddCountdown(WordGameEventType type) {
    Label& label = GameScene().Root().AddChild("countdown").Add<Label>();
    label.Object().Add<Countdown>(type, label);
    return label;
  }
};

TEST_F(EventManagerTest, UnlocksAtItsLevelForGoodAndJoinsAtTheNextRefresh) {
  Start();
  Profile->UnlockMainLevel(19);
  EXPECT_FALSE(Events().QualifyingEventOccuring());

  Profile->UnlockMainLevel(20);
  // Raising the level afterwards must not lock the feature again: the unlock is remembered, not
  // worked out anew from the configuration.
  RemoteConfig.Set("first_level_for_collection_event", 99);
  EXPECT_TRUE(Events().QualifyingEventOccuring(Collection));
  EXPECT_FALSE(Profile->LeaderboardUnlocked.Value());
  EXPECT_FALSE(Events().HasValue());

  Events().Refresh();
  EXPECT_EQ(ActualId(), "collection-2026-W10");
  // The date kept is the end of the joined event, 6 March, so an event that begins before then can
  // no longer be joined.
  EXPECT_EQ(Profile->LastRegisteredEventDate(), DateTime(2026, 3, 6));
}

TEST_F(EventManagerTest, StocksAreStoredWithTheEventAndEndWithIt) {
  // The stored event runs from 2 to 4 March, so it is still on at start and is kept with its stock
  // of 7, ahead of the weekly one.
  Profile->SetCurrentEventData(R"({"Id":"old","Type":1,"Year":2026,"Week":10,"Duration":2,"StockMain":7})");
  StartInCollectionEvent();
  Wallet().AddTransaction(CurrencyType::Event, UpdateReason::IncentiveCell, 2);
  EXPECT_THAT(Profile->CurrentEventData(), HasSubstr(R"("StockMain":9)"));

  // It is now 7 March: both the stored event and the weekly one of week 10 are over, so the record
  // is cleared and the stock goes with it.
  Skip(days(5));
  Events().Refresh();
  EXPECT_EQ(Profile->CurrentEventData(), "");
  EXPECT_EQ(Stock(), 0);

  Wallet().AddTransaction(CurrencyType::EventAlt, UpdateReason::CollectibleFromGameboard, 1);
  EXPECT_THAT(Log.TakeErrors(),
              testing::ElementsAre(HasSubstr("duplicates to event when no event with amount 1")));
}

// The record carries the right Id but belongs to week 9 and ended in February. Matching by Id
// alone would carry its stock of 7 into the new event.
TEST_F(EventManagerTest, ALaterOccurrenceWithTheSameIdStartsAfresh) {
  Profile->SetCurrentEventData(
      R"({"Id":"collection-2026-W10","Type":1,"Year":2026,"Week":9,"Duration":4,"StockMain":7})");
  StartInCollectionEvent();

  EXPECT_EQ(Events().ActualEvent().Value()->BeginDate, DateTime(2026, 3, 2));
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(EventDataSave::Parse(Profile->CurrentEventData()).Week, 10);
}

TEST_F(EventManagerTest, AnUnreadableRecordIsNoEventAndIsLeftAlone) {
  // A type without a year cannot be parsed. The text is left in the profile, so a failed read
  // destroys nothing.
  Profile->SetCurrentEventData(R"({"Type":1})");
  Start();

  EXPECT_EQ(Log.TakeErrors().size(), 1);
  EXPECT_FALSE(Events().HasValue());
  EXPECT_EQ(Profile->CurrentEventData(), R"({"Type":1})");
}

TEST_F(EventManagerTest, ATournamentIsJoinedOnceTheServerHasAPeriod) {
  // This moves the clock to 10:00 on Friday 6 March, two hours before the end of the period set
  // below.
  Skip(days(4));
  Profile->LeaderboardUnlocked.SetValue(true);
  Start();
  EXPECT_FALSE(Events().HasValue());

  Tournament.Known.SetValue(
      contracts::LeaderboardInfo{.State = contracts::LeaderboardState::InGroup,
                                 .CurrentPeriodInfo = contracts::CurrentPeriodInfo{1, {2026, 3, 6, 12}}});
  Events().Refresh();
  EXPECT_EQ(Events().TimeLeft().Value(), (TimeLeftData{2h, Leaderboard}));
  EXPECT_EQ(Events().ThemeData().Value().Theme, WordGameEventVisualTheme::Diamond);
}

TEST_F(EventManagerTest, ASubscriberMayRefreshWhileAnAddedEventBegins) {
  Start();
  // Refresh is entered again from inside its own notification, so the manager must have a
  // consistent state before it notifies.
  const Subscription again = Events().ActualEvent().Subscribe([this] { Events().Refresh(); });
  Profile->CollectiblesUnlocked.SetValue(true);
  Get<EventManagerSchedule>().AddParticularEvent(
      {"added", WordGameEventTheme::Clover, Collection, {2026, 3, 2}, DaysToSecs});

  Events().Refresh();
  EXPECT_EQ(ActualId(), "added");
  // The weekly event of week 10 began on the same Monday as the added one, so the next one still
  // to come is that of week 11.
  EXPECT_EQ(Events().ScheduleData().Value().Upcoming.at(Collection).Id, "collection-2026-W11");
}

TEST_F(EventManagerTest, CountdownsAndImagesFollowTheirOwnTypeOfEvent) {
  StartInCollectionEvent();
  const Label& left = AddCountdown<WordGameTimeLeftBehaviour>(Collection);
  const Label& next = AddCountdown<WordGameTimeToUpcomingBehaviour>(Collection);
  EXPECT_FALSE(AddCountdown<WordGameTimeLeftBehaviour>(Leaderboard).Object().IsActive());
  EXPECT_FALSE(AddCountdown<WordGameTimeToUpcomingBehaviour>(Leaderboard).Object().IsActive());
  Image& festive = GameScene().Root().AddChild("festive").Add<Image>();
  Image& plain = GameScene().Root().AddChild("plain").Add<Image>();
  GameScene().Root().Add<WordGameEventImagesDisplayBehaviour>(Collection, std::vector<Ref<Image>>{festive},
                                                              std::vector<Ref<Image>>{plain});
  EXPECT_EQ(left.Text(), "3d 14h");
  EXPECT_EQ(next.Text(), "6d 14h");

  // Three days and one second leave 13:59:59 until midnight on Friday; the frames run afterwards
  // take nothing off it.
  Skip(days(3) + 1s);
  Advance(1.1s);
  EXPECT_EQ(left.Text(), "13:59:59");

  Skip(14h);
  Advance(1.1s);
  // The countdown hides by itself once the time is up, but the images follow the manager's event,
  // which lasts until Refresh drops it.
  EXPECT_FALSE(left.Object().IsActive());
  EXPECT_TRUE(festive.IsEnabled() && !plain.IsEnabled());
  Events().Refresh();
  EXPECT_TRUE(!festive.IsEnabled() && plain.IsEnabled());
}

}  // namespace
}  // namespace lorvane::hud
