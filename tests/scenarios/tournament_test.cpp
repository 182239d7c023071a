/*
 * Plays the tournament through the game's own screens, from the hidden button and the first
 * diamond to the result, its chests and the next season, with the server's players and periods
 * seeded from a file. A test first calls Prepare, which sets the clock, the profile and the seed;
 * then Join or WinAndOpenResult starts the game and brings the tournament to the stage that the
 * test is about. From there it taps, waits for states, views or popups, and compares texts,
 * balances and the profile. Break makes the server slow, silent or failing, for one path or as a
 * whole, and "off" ends that. The coin, cup and rank numbers in the tests follow from the seed
 * scores and starting balance in Prepare, so a change there moves many expectations.
 */
#include <optional>

#include "collections/avatars/avatar_save.h"
#include "engine/core/packaged.h"
#include "hud/screens/home_view_exposer.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/faults.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/decor/rounded_button_random_animation.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/music.h"
#include "support/scenarios/ornaments.h"
#include "support/scenarios/scenario_test.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

using namespace testing;
using contracts::CurrencyType;
using contracts::LeaderboardState;
using data::UserData;

// The level that Prepare gives a player by default. The test of the hidden button passes 10
// instead.
constexpr int UnlockedLevel = 45;
// The id of the seeded season. A profile that holds this id keeps its cups when a result is paid;
// one that holds Season - 1 starts again from zero.
constexpr int Season = 7;
// Shared by the seed and by the time skips, so that both move together when the length changes.
constexpr std::chrono::hours PeriodLength{10};

class TournamentScenario : public ScenarioTest {
 protected:
  // What a chest's bubble says it holds, line by line, once it is open; and that it leaves the heading free.
  std::vector<std::string> BubbleOf(const std::string& chest) {
    // The tap opens the bubble, and the half second lets it settle before its bounds are read.
    Tap(chest);
    Wait(0.5s);
    const auto& bubble = Game().Element(chest + "/below/bubble").Bounds;
    for (const char* heading : {"season/value", "time_left/value"}) {
      const auto& covered = Game().Element(heading).Bounds;
      // Two rectangles are apart when one lies wholly above, below, left or right of the other, so
      // one true comparison is enough. Edges that merely touch count as apart.
      EXPECT_TRUE(bubble.Min.y >= covered.Max.y || bubble.Max.y <= covered.Min.y ||
                  bubble.Min.x >= covered.Max.x || bubble.Max.x <= covered.Min.x)
          << chest << " covers " << heading;
    }
    EXPECT_LE(bubble.Max.x, 540) << chest;
    std::vector<std::string> lines;
    // Only the lines on show are returned, in this order whatever the layout, for example "special
    // x3" alone for a chest without a trophy.
    for (const char* line : {"special", "trophy"}) {
      const std::string count = chest + "/below/bubble/content/" + line + "/count";
      if (Shows(count)) lines.push_back(std::string(line) + " " + TextOf(count));
    }
    return lines;
  }

  // On a Friday, with a period that began a minute ago or begins later, and another on Saturday.
  void Prepare(const Edit& edit = {}, int startsIn = -60, int level = UnlockedLevel) {
    // The tests rely on this date: the heading reads "MAR 2026", and the event id
    // "tournament-2026-W10" names the week that holds 6 March. Moving the clock means changing
    // those strings too.
    Options.Now = {2026, 3, 6, 10, 0, 0};
    // The test's own edit runs last, so it can override what is set here, such as the event marked
    // as seen or the balance of 100 from which the coin expectations are counted.
    PrepareProfile(level, [&](UserData& profile) {
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetAccountBalance(100);
      profile.SetLastSeenLeaderboardEvent("tournament-2026-W10");
      if (edit) edit(profile);
    });
    // Times in the seed are seconds relative to now. With the default start of -60 a period ends
    // at -60 + 36000 = 35940, which is 9 hours 59 minutes ahead.
    const auto period = [](int id, int start) {
      return Json::Object{{"id", id}, {"start", start}, {"end", start + PeriodLength / 1s}, {"reward", 1}};
    };
    Json players;
    // The player's rank follows from these scores. 50 diamonds beat Marta's 41 and give rank 1; 12
    // diamonds have 41, 30 and 22 ahead and give rank 4; a single diamond has eight scores ahead
    // and gives rank 9, level with Zoe.
    for (const auto& [name, score] : {std::pair{"Marta", 41},
                                      {"Jonas", 30},
                                      {"Inès", 22},
                                      {"Wolfgang-Amadeus", 9},
                                      {"Lotte", 5},
                                      {"Rui", 4},
                                      {"Noor", 3},
                                      {"Pia", 2}}) {
      players.Append(Json::Object{{"id", name}, {"name", name}, {"score", score}});
    }
    // A picture that this game does not have.
    players.Append(Json::Object{{"id", "Zoe"}, {"name", "Zoe"}, {"score", 1}, {"picture", "zebra-9"}});
    // others_ is read only here, so a test has to fill it before it calls Prepare.
    for (const auto& [name, score] : others_)
      players.Append(Json::Object{{"id", name}, {"name", name}, {"score", score}});
    // The season began an hour ago and lasts 30 more days, so it outlives both periods. The second
    // period starts a day after the first, which leaves a gap of 14 hours between them.
    const Json season =
        Json::Object{{"id", Season},
                     {"type", "individual"},
                     {"start", -3600},
                     {"end", 30 * 86400},
                     {"periods", Json::Array{period(1, startsIn), period(2, startsIn + 86400)}}};
    WriteFile("seed.json", Json::Object{{"players", players}, {"seasons", Json::Array{season}}});
    SetSettings({{"server_seed", "seed.json"}});
  }

  screens::LeaderBoardController& Tournament() { return Get<screens::LeaderBoardController>(); }
  int Balance(CurrencyType currency) {
    return Get<hud::CurrenciesCurrentValueController>().Balance(currency);
  }
  void Break(const std::string& target, const std::string& mode) {
    Get<platform::Faults>().Set(target, mode);
  }

  // Waits on the controller's state and not on the picture of the button, so a test that looks at
  // the button straight afterwards may still need a short wait.
  void WaitForState(LeaderboardState state) {
    WaitFor("the tournament's state", [&] { return Tournament().CurrentInfo().State == state; });
  }

  // As the board does for an incentive cell.
  void Collect(int diamonds) {
    Get<hud::CurrenciesCurrentValueController>().AddTransaction(
        CurrencyType::Event, contracts::UpdateReason::IncentiveCell, diamonds, 0,
        presentation::AddCurrencyData::WithoutFlight(CurrencyType::Event, diamonds));
  }

  // Needs Prepare first. The wait for NotInGroup comes before the diamonds because it is their
  // arrival that moves the player into a group, with the given amount as the score.
  void Join(int diamonds) {
    StartAtHome();
    WaitForState(LeaderboardState::NotInGroup);
    Collect(diamonds);
    WaitForState(LeaderboardState::InGroup);
  }

  // Leaves the result popup open and nothing paid yet: coins and cups come once the player taps
  // "continue" or "double". Needs a Prepare with the default start, since the time skip is worked
  // out for it.
  void WinAndOpenResult() {
    Join(50);
    // The period began a minute before the game did, so skipping 10 hours less one minute lands
    // right at its end.
    Game().Skip(PeriodLength - 1min);
    WaitForState(LeaderboardState::WaitForResult);
    Inspect("tournament-button-waiting");
    WaitForState(LeaderboardState::HasResult);
    // 50 diamonds against Marta's 41.
    EXPECT_EQ(TextOf("cup_button/position/value"), "1");
    // It bounces by itself, so the home screen's idle wobble leaves it be.
    EXPECT_TRUE(Get<hud::HomeViewExposer>().leaderboardSlot->Get<Animator>()->GetBool(
        presentation::RoundedButtonRandomAnimation::LockedParameter));
    Inspect("tournament-button-result");
    Tap("cup_button");
    WaitForPopup("LeaderboardEndTournament");
  }

  // Types at the end of what the field already holds and submits it. After a refused name the old
  // text is still there, so EraseName has to come first.
  void TryName(std::string_view name) {
    Game().Type(name);
    Game().Enter();
    Wait(0.3s);
  }

  // Opens the field for editing and strikes Backspace once per character, with an emoji counting
  // as one. With 0 it only opens the field and keeps the text.
  void EraseName(int letters) {
    Tap("name/edit");
    for (int i = 0; i < letters; ++i) Game().Strike(Key::Backspace);
  }

  // Players beside the usual ones, ahead of them all.
  std::vector<std::pair<std::string, int>> others_;
};

TEST_F(TournamentScenario, TheButtonIsHiddenUntilTheTournamentIsUnlocked) {
  Prepare({}, -60, 10);
  StartAtHome();
  WaitForState(LeaderboardState::None);
  EXPECT_FALSE(Shows("cup_button"));
}

TEST_F(TournamentScenario, TheAnnouncementLeadsToALevelWhoseDiamondsJoinAGroup) {
  // Replaces the mark that Prepare sets for this week's event, which otherwise keeps the
  // announcement from coming up in the other tests.
  Prepare([](UserData& profile) { profile.SetLastSeenLeaderboardEvent(""); });
  WaitForPopup("LeaderboardEvent");
  Inspect("tournament-announcement");
  Tap("EventPopup/card/close");
  StartAtHome();
  // Having been shown, the announcement is marked as seen under the week's id, and the button is
  // now the way to open it again.
  EXPECT_EQ(Profile().LastSeenLeaderboardEvent(), "tournament-2026-W10");

  Tap("cup_button");
  WaitForPopup("LeaderboardEvent");
  Tap("EventPopup/card/play");
  WaitForView(ViewEntityId::Game);
  SolveLevel(*this);
  WaitForState(LeaderboardState::InGroup);
  Wait(2s);
  EXPECT_GT(Balance(CurrencyType::Event), 0);
  // A refresh gives way to the next.
  EXPECT_THAT(Game().TakeErrors(), Each(AnyOf(HasSubstr("canceled"), HasSubstr("Unknown Reason"))));
}

TEST_F(TournamentScenario, TheFirstDiamondLeadsFromTheBoardToTheRanking) {
  Prepare([](UserData& profile) { profile.SetTournamentTutorialViewed(false); });
  StartAtHome();
  EnterLevel(*this);
  Collect(1);
  WaitForPopup("LeaderboardGameboardTuto");
  Inspect("tournament-board-tutorial");
  Tap("card/ok");
  WaitForPopup("LeaderboardHelp");
  EXPECT_EQ(Game().View(), ViewEntityId::Leaderboard);
  EXPECT_EQ(TextOf("list/row/place/rank"), "9");
}

// The "slow" answer arrives between the second and the third check, about 2.5 to 3.5 seconds after
// the view opens. The three checks therefore see the ranking still quietly loading, then the
// spinner, then the list.
TEST_F(TournamentScenario, TheSpinnerShowsOnlyForARankingSlowerThanTwoSeconds) {
  Prepare();
  Join(12);
  Break("/Leaderboard/GetCurrentGroup", "slow");
  Tap("cup_button");
  WaitForView(ViewEntityId::Leaderboard);
  Wait(1.5s);
  EXPECT_FALSE(Shows("spinner"));
  Wait(1s);
  EXPECT_TRUE(Shows("spinner"));
  Wait(1s);
  EXPECT_FALSE(Shows("spinner"));
  EXPECT_EQ(TextOf("list/row/place/rank"), "4");
}

TEST_F(TournamentScenario, APressWaitsFourSecondsAtMostForAServerThatSaysNothing) {
  Prepare();
  Join(1);
  // The player is already in a group when the game restarts against a silent server, so the press
  // has something to wait for that does not arrive.
  Quit();
  Break("server", "silent");
  StartAtHome();
  Tap("event");
  // Together with the one second allowed for the message below, this brackets the limit: input is
  // still blocked at 3.5 seconds, and the popup has to be there by about 4.5.
  Wait(3.5s);
  EXPECT_TRUE(Game().IsBlocked());
  WaitFor("the message", [&] { return !Game().Popups().empty(); }, 1s);
  Break("server", "off");
  // The group comes back without a tap once the server answers. The long limit leaves room for
  // requests that are still hanging and for the next attempt.
  WaitFor("the group", [&] { return Tournament().CurrentInfo().State == LeaderboardState::InGroup; }, 120s);
  Game().TakeErrors();
}

TEST_F(TournamentScenario, TheFirstVisitExplainsAndLetsThePlayerChooseAName) {
  Prepare([](UserData& profile) { profile.SetTournamentTutorialViewed(false); });
  Join(12);
  EXPECT_EQ(TextOf("cup_button/position/value"), "4");
  Inspect("tournament-button");
  Tap("cup_button");
  WaitForPopup("LeaderboardHelp");
  Inspect("tournament-help");
  Tap("ok");

  WaitForPopup("LeaderboardPseudoChangeWithAvatars");
  TryName("ab");
  EXPECT_EQ(TextOf("messages/error"), "A name needs 3 to 15 characters.");
  EraseName(2);
  // Shows that the length is counted in UTF-16 units: 14 letters and spaces plus a fox that takes
  // two units make 16, one more than allowed, although only 15 characters are seen. That is also
  // why 15 strokes erase it below.
  TryName("Fourteen units🦊");
  EXPECT_EQ(TextOf("messages/error"), "A name needs 3 to 15 characters.");
  EraseName(15);
  TryName("Idiot");
  EXPECT_EQ(TextOf("messages/error"), "This name is not allowed.");
  EraseName(5);
  // The name itself is acceptable here, so the message has to come from the failing server and not
  // from the checks on the name.
  Break("server", "503");
  TryName("Ada");
  EXPECT_THAT(TextOf("messages/error"), HasSubstr("unavailable"));
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));
  Break("server", "off");
  // "Ada" is still in the field after the failure. Opening it without erasing and submitting
  // without typing sends the same name again, now to a server that answers.
  EraseName(0);
  TryName("");
  EXPECT_TRUE(Shows("messages/validation"));
  Tap("owl/face");
  Wait(0.3s);
  EXPECT_EQ(Profile().LastKnownAvatar(), "owl");
  // One tap on a face makes exactly one request.
  EXPECT_THAT(Journal("/UserProfile/SetUserPicture"), SizeIs(1));
  Inspect("tournament-profile");
  Tap("card/close");

  WaitForView(ViewEntityId::Leaderboard);
  EXPECT_EQ(TextOf("season/value"), "MAR 2026");
  // The period has 9 hours 59 minutes left as the game starts. The last digit of the minutes is
  // left open because the steps above take game time.
  EXPECT_THAT(TextOf("time_left/value"), StartsWith("Ends in 09:5"));
  EXPECT_EQ(TextOf("list/row/words/heading/name"), "Ada");
  EXPECT_EQ(TextOf("chest_4/target/value"), "68");
  // Has to be read before BubbleOf, whose tap turns the chest to its open picture.
  EXPECT_EQ(PictureOf("chest_2/closed_2"), "closed_2");
  EXPECT_THAT(BubbleOf("chest_2"), ElementsAre("special x3"));
  // While its bubble says what it holds, the chest shows itself open.
  EXPECT_EQ(PictureOf("chest_2/closed_2"), "open_2");
  Inspect("tournament-view");
  EXPECT_THAT(BubbleOf("chest_3"), ElementsAre("special x4"));
  Inspect("tournament-chest-bubble");
  // The last chest is near the edge of the window: its bubble stays inside.
  EXPECT_THAT(BubbleOf("chest_4"), ElementsAre("trophy x1"));
  EXPECT_THAT(BubbleOf("chest_1"), ElementsAre("special x2"));

  Tap("notifications");
  WaitForPopup("LeaderboardNotifications");
  Tap("switch");
  Wait(0.5s);
  EXPECT_TRUE(Profile().LeaderboardNotificationsEnabled());
  EXPECT_EQ(TextOf("setting/state"), "Reminders are on");
  Inspect("tournament-notifications");
  Back();

  WaitForView(ViewEntityId::Leaderboard);
  Tap("list/row");
  WaitForView(ViewEntityId::Avatar);
  // Opening the avatars from the own row does not change the pick made earlier in the popup.
  EXPECT_EQ(Profile().LastKnownAvatar(), "owl");
}

TEST_F(TournamentScenario, NamesInEveryScriptAndWithEmojiAreDrawnAsTyped) {
  // These scores are all above Marta's 41, so the names fill the top of the ranking, ahead of the
  // usual players.
  others_ = {{"Наталья", 60}, {"Σοφία", 58},  {"محمد علي", 56}, {"דוד לוי", 54}, {"प्रिया", 52},
             {"สมชาย", 50},   {"王小明", 48}, {"さくら", 46},   {"김민준", 44},  {"Zoë 🦊🎉", 42}};
  Prepare([](UserData& profile) { profile.SetTournamentTutorialViewed(false); });
  Join(12);
  Tap("cup_button");
  WaitForPopup("LeaderboardHelp");
  Tap("ok");

  WaitForPopup("LeaderboardPseudoChangeWithAvatars");
  Game().Type("ليلى 🌙");
  Inspect("tournament-name-in-arabic");
  Game().Enter();
  Wait(0.3s);
  EXPECT_TRUE(Shows("messages/validation"));
  Tap("card/close");

  WaitForView(ViewEntityId::Leaderboard);
  Wait(0.5s);
  EXPECT_EQ(TextOf("list/row/words/heading/name"), "ليلى 🌙");
  for (const auto& [name, score] : others_) {
    EXPECT_FALSE(RowOf(name).empty()) << name;
    // The list is in falling order of score, so this ends after the sixth name, the Thai one. The
    // four below it are not looked up.
    if (score == 50) break;
  }
  Inspect("tournament-names-in-every-script");
}

TEST_F(TournamentScenario, APickIsNotUndoneByTheServersLateWord) {
  Prepare();
  StartAtHome();
  // The read comes back late, and the pick never reaches the server.
  Break("/UserProfile/GetUserInfo", "slow");
  Break("/UserProfile/SetUserPicture", "silent");
  OpenSideMenu(*this);
  Tap("shortcuts/avatar");
  WaitForView(ViewEntityId::Avatar);
  Tap("owl/face");
  // Longer than a "slow" answer takes, so the late read has arrived by the time the pick is
  // checked.
  Wait(4s);
  EXPECT_EQ(Profile().LastKnownAvatar(), "owl");
  EXPECT_TRUE(Shows("owl/face/selected"));
}

TEST_F(TournamentScenario, AResultPaysOnceAndOpensEveryChestThatItReaches) {
  // 49 cups plus the 20 of a first place make 69, just past the last chest's target of 68. The
  // season id has to match, or the 49 would not count.
  Prepare([](UserData& profile) {
    profile.SetActualLeaderboardSeasonId(Season);
    profile.SetActualLeaderboardCupCount(49);
  });
  WinAndOpenResult();
  Inspect("tournament-result");
  Tap("double");
  WatchVideo(*this);

  WaitForPopup("LeaderboardUnlockChest");
  // The win is worth 400 coins, and the video doubles it: 100 + 2 * 400 = 900. The cups are not
  // doubled: 49 + 20 = 69.
  EXPECT_EQ(Balance(CurrencyType::Coins), 900);
  EXPECT_EQ(Profile().ActualLeaderboardCupCount(), 69);
  Wait(2s);
  EXPECT_TRUE(Shows("specials/slot[4]/pieces"));
  Inspect("tournament-chest");
  Tap("collect");
  Wait(3s);
  EXPECT_TRUE(Shows("trophies/slot/portrait/Unlocked/Unlocked"));
  Inspect("tournament-trophy-chest");
  Tap("collect");

  WaitForPopup("LeaderboardTutoToAvatar");
  Inspect("tournament-to-avatars");
  Tap("own_row");
  WaitForView(ViewEntityId::Avatar);
  // Once the result has been displayed, a restart must neither offer it nor pay it again, which
  // the unchanged 900 coins show.
  WaitForState(LeaderboardState::ResultDisplayed);
  Quit();
  StartAtHome();
  WaitForState(LeaderboardState::None);
  EXPECT_EQ(Balance(CurrencyType::Coins), 900);
}

TEST_F(TournamentScenario, TheResultsFanfareHasTheMusicStepAsideAndReturnAsItEnds) {
  Prepare();
  Join(50);
  Game().Skip(PeriodLength - 1min);
  WaitForState(LeaderboardState::HasResult);
  // Created before the tap so that it can take the music's full level as the starting point and
  // hear the fanfare from its first moment.
  MusicWatch music(*this, "sound/tournament_end");
  ASSERT_EQ(music.Level(), FullDecibels);
  Tap("cup_button");
  music.Run(4s);

  // The music has gone down by the time the fanfare sounds, and is back in full as it ends.
  EXPECT_EQ(music.AtEffect(), presentation::MusicController::FadeLowValue);
  ASSERT_TRUE(music.BackAtFull());
  // Seconds until the music is back at full, with three frames of tolerance. A different sound
  // file for the fanfare would need a different number.
  EXPECT_NEAR(music.BackAtFull()->count(), 2.47, 3 * driver::Driver::FrameTime.count());
}

TEST_F(TournamentScenario, AChestOpensOverTurningRaysItsAvatarsUnfoldAndTheMusicWaitsMeanwhile) {
  Prepare([](UserData& profile) {
    profile.SetActualLeaderboardSeasonId(Season);
    profile.SetActualLeaderboardCupCount(49);
  });
  WinAndOpenResult();
  // Lets the result's fanfare end and the music return, about 2.5 seconds after the tap, so that
  // the dip measured later belongs to the chests.
  Wait(3.5s);
  Tap("continue");
  WaitForPopup("LeaderboardUnlockChest");

  const OrnamentLook rays = LookAtOrnament(*this, "UnlockChestPopup");
  EXPECT_EQ(rays.OrnamentOrder, rays.CardOrder - 1) << "drawn just behind the card";
  EXPECT_TRUE(rays.ReachesPastTheCard());
  const Ref<SceneObject> turning = rays.Pictures.front().Object;

  // The list of avatars is folded until the chest opens, then unfolds to its full height and only then
  // offers the button.
  Ref<SceneObject> shelf;
  for (const Ref<SceneObject>& part : Game().Element("UnlockChestPopup/card").Object->Children()) {
    if (part->Name() == "shelf") shelf = part;
  }
  ASSERT_TRUE(shelf);
  std::vector<float> heights;
  MusicWatch music(*this, "sound/chest_opening");
  music.Run(3s, [&] {
    heights.push_back(shelf->Size().y);
    // The shelf's first child has the full height, so a smaller shelf is still unfolding. During
    // that time the button may be absent or present, but not tappable.
    if (heights.back() < shelf->Children().front()->Size().y) {
      const auto collect = Game().Find("card/collect");
      EXPECT_FALSE(collect && collect->Tappable);
    }
  });
  // Folded at first, never shrinking on the way, and tall enough at the end to show that it really
  // unfolded.
  EXPECT_EQ(heights.front(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(heights));
  EXPECT_GT(heights.back(), 150);
  EXPECT_NE(turning->Rotation(), 0);
  Inspect("tournament-chest-rays");

  // The music has dipped for the chests, stays down, and comes back as the popup goes.
  EXPECT_EQ(music.Level(), presentation::MusicController::FadeLowValue);
  Tap("collect");
  Wait(3s);
  EXPECT_EQ(music.Level(), presentation::MusicController::FadeLowValue);
  // Two chests are opened one after the other, so the popup takes two taps on "collect". The music
  // may only come back after the second.
  Tap("collect");
  WaitFor("the music", [&] { return music.Level() == FullDecibels; }, 1.5s);
}

TEST_F(TournamentScenario, ANewSeasonCountsCupsFromZeroAndHomeThenShowsTheNextPeriod) {
  Prepare([](UserData& profile) {
    profile.SetActualLeaderboardSeasonId(Season - 1);
    profile.SetActualLeaderboardCupCount(60);
  });
  WinAndOpenResult();
  // The 60 cups of the old season are already gone here, so this makes 70, and the 20 of the
  // result bring it to the "x90" below. Starting beyond the last target of 68 also means that no
  // chest opens, and "continue" leads straight to the ranking.
  Profile().SetActualLeaderboardCupCount(Profile().ActualLeaderboardCupCount() + 70);
  Tap("continue");
  WaitForView(ViewEntityId::Leaderboard);
  EXPECT_EQ(Balance(CurrencyType::Coins), 500);
  EXPECT_EQ(TextOf("total/value"), "x90");
  Inspect("tournament-finished");
  Back();
  WaitForState(LeaderboardState::None);
  StartAtHome();
  // The next period is still 14 hours away: it starts 24 hours after the first one, of which 10
  // have passed.
  EXPECT_TRUE(Shows("cup_soon"));
}

// The result is acknowledged and never comes back, so its cups reach the account at once, as its coins do.
TEST_F(TournamentScenario, ASignedInPlayersCupsReachTheAccountAtOnce) {
  Prepare();
  const std::filesystem::path cloud = Folder.Path() / "cloud";
  // Keeps the cloud's files inside the test's own folder, where the saved copy can be read back
  // below. It has to be set before the game starts.
  SetSettings({{"cloud_folder", cloud.string()}});
  StartAtHome();
  SignInWith(*this, "google");
  WaitForPopup("AuthGift");
  Tap("card/collect");
  WinAndOpenResult();
  Tap("continue");
  WaitFor("the cups", [&] { return Profile().ActualLeaderboardCupCount() == 20; });
  // The profile changes first and the copy in the cloud follows. The second is what "at once"
  // amounts to here.
  Wait(1s);

  const std::string account = Get<platform::ICloudAuth>().CurrentUser().value().UserId;
  const Json copy = Json::Parse(ReadWholeFile(cloud / "save-states" / fmt::format("{}.json", account)));
  EXPECT_EQ(copy["vantor.qorb.account_balance"].Or(0), Balance(CurrencyType::Coins));
  EXPECT_EQ(copy["leaderboard_acc"].Or(0), 20);
}

TEST_F(TournamentScenario, AnAbandonedVideoPaysTheCoinsOnceAndTheCups) {
  Prepare();
  WinAndOpenResult();
  Tap("double");
  AbandonVideo(*this);
  WaitFor("the cups", [&] { return Profile().ActualLeaderboardCupCount() == 20; });
  // The plain prize of 400 on top of 100, neither doubled to 900 nor missing.
  EXPECT_EQ(Balance(CurrencyType::Coins), 500);
}

TEST_F(TournamentScenario, QuittingDuringTheVideoStillPaysTheCoinsAndTheCups) {
  Prepare([](UserData& profile) {
    profile.SetActualLeaderboardSeasonId(Season);
    profile.SetActualLeaderboardCupCount(25);
  });
  WinAndOpenResult();
  Tap("double");
  // Quitting has to happen after the video was asked for and before it ends, when the choice to
  // double is made but not yet earned.
  WaitFor("the video", [&] { return !VideosRequested(*this).empty(); });
  Quit();
  StartAtHome();
  // The prize is paid undoubled, and the cups are 25 + 20 = 45.
  EXPECT_EQ(Balance(CurrencyType::Coins), 500);
  EXPECT_EQ(Profile().ActualLeaderboardCupCount(), 45);
  // The chest at 30 cups was opened with them.
  EXPECT_TRUE(Get<collections::IAvatarUserData>().HasAnyAvatarsOrPieces());
}

TEST_F(TournamentScenario, AResultThatCannotBeMarkedAsSeenPaysNothingAndComesBack) {
  Prepare();
  WinAndOpenResult();
  Break("/Leaderboard/SetResultDisplayed", "500");
  Tap("continue");
  WaitForPopup("SimpleMessageNormal");
  // The server was reached, and it refused.
  EXPECT_THAT(TextOf("message"), HasSubstr("could not be done this time"));
  Tap("ok");
  WaitForView(ViewEntityId::Leaderboard);
  // Marking the result as seen comes before paying. When it fails, the balance stays at its first
  // 100 and the cups at 0, so showing the result again cannot pay twice.
  EXPECT_EQ(Balance(CurrencyType::Coins), 100);
  EXPECT_EQ(Profile().ActualLeaderboardCupCount(), 0);
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("SetResultDisplayed")));

  Break("/Leaderboard/SetResultDisplayed", "off");
  Back();
  WaitForState(LeaderboardState::HasResult);
  Tap("cup_button");
  WaitForPopup("LeaderboardEndTournament");
  Tap("continue");
  WaitFor("the cups", [&] { return Profile().ActualLeaderboardCupCount() == 20; });
  EXPECT_EQ(Balance(CurrencyType::Coins), 500);
}

// The request is used up by the first start: it turns the notifications on and clears itself.
// Without the clearing, the second start would overrule the player who has switched them off in
// between.
TEST_F(TournamentScenario, NotificationsAskedForAreTurnedOnOnceAndStayAsThePlayerLeavesThem) {
  Prepare([](UserData& profile) {
    profile.SetLeaderboardNotificationsEnabled(false);
    profile.LeaderboardNotificationsEnableRequired.SetValue(true);
  });
  StartAtHome();
  EXPECT_TRUE(Profile().LeaderboardNotificationsEnabled());
  EXPECT_FALSE(Profile().LeaderboardNotificationsEnableRequired.Value());
  Profile().SetLeaderboardNotificationsEnabled(false);
  Quit();
  StartAtHome();
  EXPECT_FALSE(Profile().LeaderboardNotificationsEnabled());
}

TEST_F(TournamentScenario, AFailedScoreDoesNotEndTheTournamentAndItRecoversUnaided) {
  Prepare();
  Join(12);
  Break("server", "503");
  Collect(1);
  // The failed score shows as ServiceError first, and only then does the state settle on
  // ServerMaintenance, so the two waits have to stay in this order.
  WaitForState(LeaderboardState::ServiceError);
  WaitForState(LeaderboardState::ServerMaintenance);
  EXPECT_TRUE(Shows("cup_button/maintenance/wrench"));
  Inspect("tournament-button-maintenance");
  Tap("cup_button");
  WaitForPopup("SimpleMessageHigh");
  Tap("ok");

  Break("server", "off");
  WaitForState(LeaderboardState::InGroup);
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));

  // A point that the server never heard of is taken back by its next answer.
  Get<hud::CurrenciesCurrentValueController>().AddTransaction(CurrencyType::Event,
                                                              contracts::UpdateReason::Debug, 100);
  Collect(1);
  // The balance stands at over 100 after the debug amount. The server knows only the diamonds that
  // were collected, 12 + 1 + 1 = 14, and its answer replaces the local figure.
  WaitFor("the server's score", [&] { return Balance(CurrencyType::Event) < 100; });
}

TEST_F(TournamentScenario, DiamondsWonWhileTheLoginFailsCountOnceItWorks) {
  Prepare();
  Join(12);
  Quit();
  // Set in the options and not with Break, because the login takes place during the start and the
  // fault has to be there already.
  Options.Faults = {{"/User/Login", "503"}};
  StartAtHome();
  // The player's id cannot be read.
  WaitForState(LeaderboardState::ServerMaintenance);
  EnterLevel(*this);
  SolveLevel(*this);
  WaitFor("the diamonds", [&] { return Balance(CurrencyType::Event) > 12; });
  Wait(2s);
  // Taken after the pause, so that diamonds still arriving are included. How many a solved level
  // gives is not assumed.
  const int won = Balance(CurrencyType::Event) - 12;
  EXPECT_THAT(Game().TakeErrors(), Each(AnyOf(HasSubstr("503"), HasSubstr("unavailable"))));

  Quit();
  Options.Faults.clear();
  StartAtHome();
  WaitForState(LeaderboardState::InGroup);
  Wait(1s);
  // The first start with a working login sends what was kept. The second shows that the server
  // holds it and that it was counted once: 12 + won, not more.
  Quit();
  StartAtHome();
  WaitForState(LeaderboardState::InGroup);
  WaitFor("the server's score", [&] { return Balance(CurrencyType::Event) == 12 + won; });
  Game().TakeErrors();
}

// A device whose player signs in to the saved game of another logs in twice.
TEST_F(TournamentScenario, AKeptScoreIsSentAgainEveryHalfMinuteHoweverManyLogins) {
  Prepare();
  StartAtHome();
  WaitForState(LeaderboardState::NotInGroup);
  SignInWith(*this, "google");
  WaitForPopup("AuthGift");
  Wait(1s);
  Tap("card/collect");
  StartAtHome();
  Quit();
  // Makes the device a signed-out one again while the account's saved game stays in the cloud. The
  // Prepare that follows gives it a different user id, so signing in finds the game of another
  // player.
  for (const char* file : {"user-connected.json", "cloud-session.json"})
    std::filesystem::remove(Folder.Path() / file);
  Prepare([](UserData& profile) {
    profile.SetUserId("this-device");
    profile.SetAuthenticationRewardGiven(true);
  });
  StartAtHome();
  WaitForState(LeaderboardState::NotInGroup);
  SignInWith(*this, "google");
  Tap("found/keep");
  // The id changes from "this-device" to that of the saved game, which is the second login that
  // this test needs.
  WaitFor("the saved game", [&] { return Profile().Connected() && Profile().UserId() != "this-device"; });
  // Whether the saved game still offers the sign-in gift is not this test's business.
  Wait(1s);
  if (Shows("card/collect")) Tap("card/collect");
  StartAtHome();
  WaitForState(LeaderboardState::NotInGroup);

  Break("/Leaderboard/AddScore", "503");
  Collect(1);
  WaitForState(LeaderboardState::ServiceError);
  // Discards the first failure, so that only the repeats of the next minute are counted.
  Game().TakeErrors();
  Wait(60s);
  // Each attempt logs its failure: one season, sent again twice a minute.
  const auto failures = Game().TakeErrors();
  // 60 seconds with an attempt every 30 give 2. Had each login started its own repeats, there
  // would be 4.
  EXPECT_EQ(std::ranges::count_if(failures,
                                  [](const std::string& line) {
                                    return line.find("/Leaderboard/AddScore") != std::string::npos;
                                  }),
            2);
}

TEST_F(TournamentScenario, TheEventBalanceFollowsTheServersScore) {
  Prepare();
  Join(12);
  // Moves the local balance to 7 without telling the server. One more diamond makes 8 here but 13
  // there, and the server's figure has to win and stay.
  Get<hud::CurrenciesCurrentValueController>().AddTransaction(CurrencyType::Event,
                                                              contracts::UpdateReason::Debug, -5);
  Collect(1);
  WaitFor("the server's score", [&] { return Balance(CurrencyType::Event) == 13; });
  Wait(1s);
  EXPECT_EQ(Balance(CurrencyType::Event), 13);
}

TEST_F(TournamentScenario, AnyOtherFailureHasTheErrorLookAndMessage) {
  Prepare();
  Join(12);
  // Unlike 503, which shows as maintenance with a wrench, 500 leads to the error look. The checks
  // below rule out that both are shown.
  Break("server", "500");
  Collect(1);
  WaitForState(LeaderboardState::ServiceError);
  Wait(0.5s);
  EXPECT_TRUE(Shows("cup_button/error"));
  EXPECT_FALSE(Shows("cup_button/maintenance"));
  Tap("cup_button");
  WaitForPopup("SimpleMessageHigh");
  // The server answered, if only with an error.
  EXPECT_THAT(TextOf("message"), HasSubstr("could not be done this time"));
  Inspect("tournament-error");
  Tap("ok");
  Break("server", "off");
  WaitForState(LeaderboardState::InGroup);
  EXPECT_FALSE(Shows("cup_button/error"));

  // A server that says nothing at all is out of reach.
  Break("server", "silent");
  Collect(1);
  // Silence is noticed only when a request gives up, hence the long limit. The flag and not the
  // state is awaited, since the flag is what separates this message from the one above.
  WaitFor("no answer", [&] { return Tournament().CurrentInfo().ServerOutOfReach; }, 120s);
  Tap("cup_button");
  WaitForPopup("SimpleMessageHigh");
  EXPECT_THAT(TextOf("message"), HasSubstr("reach the server"));
  Tap("ok");
  Break("server", "off");
  WaitForState(LeaderboardState::InGroup);
  Game().TakeErrors();
}

TEST_F(TournamentScenario, TheRankingOpenedWhileTheResultIsAwaitedSaysSoAndTheResultStillComes) {
  Prepare();
  Join(50);
  Game().Skip(PeriodLength - 1min);
  WaitForState(LeaderboardState::WaitForResult);
  // Only the debug panel leads there: the button is waiting.
  Game().Option("GoToLeaderBoard");
  // The message and its button are awaited together, because the tap that follows needs the popup
  // to be complete.
  WaitFor("the message", [&] { return Shows("ok") && Shows("message"); });
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("seasonId missing to show result")));
  Tap("ok");
  WaitForView(ViewEntityId::Leaderboard);
  Back();
  WaitForState(LeaderboardState::HasResult);
  Tap("cup_button");
  WaitForPopup("LeaderboardEndTournament");
}

TEST_F(TournamentScenario, BetweenPeriodsTheButtonCountsDownAndTheStartIsNoticed) {
  // The first period begins 12 seconds after the start, so the countdown shows no hours and no
  // minutes. The state then has to change by itself, with nothing tapped or reopened.
  Prepare({}, 12);
  StartAtHome();
  Tap("cup_button");
  Wait(0.5s);
  EXPECT_THAT(TextOf("countdown/time"), StartsWith("00h 00m"));
  Inspect("tournament-countdown");
  WaitForState(LeaderboardState::NotInGroup);
}

}  // namespace

}  // namespace lorvane
