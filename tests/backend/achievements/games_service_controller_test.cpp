/*
 * Plays through the streams that the achievements listen to and reads what was reported from the
 * test system's journal. The fixture binds fakes for collections, daily puzzles and the
 * tournament, and TakeReports empties the journal, so each expectation covers what happened since
 * the one before. The tests cover play after a declined sign-in, tournaments, a later sign-in and
 * a service that is not there.
 */
#include <gmock/gmock.h>

#include "backend/achievements/i_games_service_controller.h"
#include "backend/backend_installer.h"
#include "contracts/collections/collection_progress.h"
#include "contracts/daily/daily_puzzle.h"
#include "contracts/level/level_streams.h"
#include "contracts/tournament/leaderboard_state.h"
#include "support/backend/account_test.h"
#include "support/data/puzzles.h"

namespace lorvane::backend {
namespace {

using namespace testing;
using namespace contracts;

struct FakeFeatures final : ICollectionProgress, IDailyPuzzleProgress, ILeaderboardStatus {
  int GetCategoryRewardedCount() const override { return Categories; }
  // February is the one month that counts as fully played.
  bool HasPlayerPlayedAllMonthPuzzles(DateTime month) const override { return month.Month() == 2; }
  ReadOnlyReactiveProperty<std::optional<LeaderboardInfo>> Info() const override { return Tournament; }
  ReadOnlyReactiveProperty<std::optional<LeaderboardPosition>> Position() const override {
    return ReactiveProperty<std::optional<LeaderboardPosition>>();
  }

  int Categories = 0;
  ReactiveProperty<std::optional<LeaderboardInfo>> Tournament;
};

class AchievementsTest : public AccountTest {
 protected:
  // A declined sign-in leaves the service enabled but not authenticated, and reports are still
  // made.
  AchievementsTest() { System.Settings = System.Settings.With("games_silent_sign_in", "canceled"); }

  void Install(Container& scene) override {
    scene.BindReference<ICollectionProgress, IDailyPuzzleProgress, ILeaderboardStatus>(Features);
    scene.Bind<SubjectStream<IFoundWordStream>, IFoundWordStream>();
    GamesServiceInstaller(scene);
  }

  IGamesServiceController& Games() { return Get<IGamesServiceController>(); }
  void Complete(const LevelOptions& level) { Get<ILevelCompleteLauncherStream>().OnNext({MakeLevel(level)}); }

  // What has been reported since the last call, as "unlock podium".
  std::vector<std::string> TakeReports() {
    std::vector<std::string> reports;
    // Takes the whole journal, so entries of other services are dropped along with those reported.
    for (const Json& entry : std::exchange(System.JournalEntries, {})) {
      const std::string& id = entry["id"].Text();
      if (entry["service"] == "games" && !id.empty()) {
        // Cuts off everything up to the first dot. Without a dot, npos + 1 wraps to 0 and the
        // whole id is kept.
        reports.push_back(entry["call"].Text() + ' ' + id.substr(id.find('.') + 1));
      }
    }
    return reports;
  }

  FakeFeatures Features;
};

TEST_F(AchievementsTest, PlayEarnsThemEvenAfterADeclinedSignIn) {
  EXPECT_TRUE(Games().Enabled());
  EXPECT_FALSE(Games().Authenticated());

  // Indexes start at 0, so 8 is the ninth level and earns nothing, while 9 is the tenth. The jump
  // to 4999 does not unlock levels_50 on the way: during play the exact level counts.
  for (const int index : {0, 8, 9, 4999}) Complete({.Index = index});
  // Index 49 would be the fiftieth main level, but a daily save earns the daily achievement alone.
  Complete({.Index = 49, .SaveType = data::GameSaveType::DailyLevelSave});
  EXPECT_THAT(TakeReports(), ElementsAre("unlock first_level", "unlock levels_10", "reveal levels_5000",
                                         "unlock levels_5000", "unlock daily_challenge"));

  // Five, six and seven letters. É takes two bytes in UTF-8, so counting bytes would give the
  // first word an achievement for six.
  for (const char* word : {"ÉCOLE", "ÉCOLES", "ÉCOLIER"}) {
    Get<IFoundWordStream>().OnNext(
        {data::ValidationStatus::Valid, data::PuzzleData::Word{.word = word}, 1, false});
  }
  // The loop counts in the fake itself, so each signal is sent with the matching number of
  // categories. Of 1 to 5, just 1 and 5 earn something.
  for (Features.Categories = 1; Features.Categories <= 5; ++Features.Categories) {
    Get<ICollectibleCategoryCompletedStream>().OnNext({});
  }
  // January is not full in the fake and reports nothing; February does.
  Get<IDailyPuzzleScoreUpdateStream>().OnNext({2026, 1, 31});
  Get<IDailyPuzzleScoreUpdateStream>().OnNext({2026, 2, 28});
  EXPECT_THAT(TakeReports(),
              ElementsAre("unlock six_letter_word", "unlock seven_letter_word", "unlock first_category",
                          "unlock categories_5", "unlock full_month"));
}

TEST_F(AchievementsTest, TournamentsRevealTheirsAndCountEachPeriodAndPodiumOnce) {
  Profile->LeaderboardUnlocked.SetValue(true);
  EXPECT_THAT(TakeReports(),
              ElementsAre("reveal first_tournament", "reveal tournaments_10", "reveal podium"));

  Profile->SetNbLeaderboardSeen(1);
  // The second info differs in name but has the same period id, 3, and so must not count as
  // another tournament.
  for (const char* name : {"March", "March, refreshed"}) {
    Features.Tournament.SetValue(LeaderboardInfo{
        .State = LeaderboardState::InGroup, .SeasonName = name, .CurrentPeriodInfo = {{.Id = 3}}});
  }
  const auto finish = [&](int place) {
    Features.Tournament.SetValue(
        LeaderboardInfo{.State = LeaderboardState::HasResult, .ResultInfo = {{.UserPosition = place}}});
  };
  // Place 0 and place 4 are both off the podium.
  for (const int place : {0, 4}) finish(place);
  EXPECT_THAT(TakeReports(), ElementsAre("unlock first_tournament"));
  // Third place unlocks it, and the win after that adds no second report.
  for (const int place : {3, 1}) finish(place);
  EXPECT_THAT(TakeReports(), ElementsAre("unlock podium"));
}

TEST_F(AchievementsTest, ASignInRestoresWhatIsEarnedAndNotYetCompleted) {
  Complete({.Index = 9});
  // Discards what the tenth level reported, so that levels_10 would show up below if the sign-in
  // sent it again.
  TakeReports();
  // These change the stored progress without a signal from play, which leaves it to the sign-in to
  // find them.
  Profile->UnlockMainLevel(49);
  Profile->SetConsecutiveDaysPlayed(7);
  Features.Categories = 5;

  EXPECT_EQ(Await(Games().ManuallyAuthenticate()), platform::SignInStatus::Success);
  // Gives the reports that follow the sign-in time to go out.
  StepFrames(2);

  EXPECT_TRUE(Games().Authenticated());
  EXPECT_THAT(TakeReports(),
              ElementsAre("unlock seven_days_in_a_row", "unlock levels_50", "unlock categories_5"));
}

TEST_F(AchievementsTest, WithoutTheServiceNothingIsReported) {
  // Unlike a declined sign-in, an error disables the service. The scene is loaded anew to start
  // under this setting.
  System.Settings = System.Settings.With("games_silent_sign_in", "error");
  LoadScene(false);
  Complete({.Index = 0});
  EXPECT_FALSE(Games().Enabled());
  EXPECT_THAT(TakeReports(), IsEmpty());
}

}  // namespace
}  // namespace lorvane::backend
