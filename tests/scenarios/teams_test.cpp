/*
 * Plays the teams feature end to end: each test prepares a profile and a seeded server, drives the
 * interface by taps and typing, then checks what is on screen, what the client believes, which
 * errors were logged and what the server stored. The fixture's steps build on one another: Prepare
 * writes the seed before the game needs it, OpenTeams goes from home to the team view, and Join or
 * FillInTheForm carry on from there. Two side doors reach past the interface: OnServer edits the
 * database behind the game's back, and Break makes one server path slow, failing or mute. A
 * wrapper around the team service adds creation failures of its own.
 */
#include "server/teams/teams.h"

#include <cmath>
#include <map>

#include "backend/team/team_service.h"
#include "backend/user/user_service.h"
#include "engine/scene/scene_object.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "platform/faults.h"
#include "screens/teams/state/team_controller.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using namespace testing;

// The tests depend on these figures. The player is shown as level 100, which just meets the
// minimum of Night Owls but not the 200 of Wise Lions. Quick Foxes has one place left out of two,
// so a single newcomer fills it, and Wise Wolves is private. The tags in Ada's name must appear as
// plain text.
constexpr std::string_view World = R"({
  "seasons": [],
  "teams": [
    {"name": "Night Owls", "description": "We play a level or two before bed.", "logo": "owl", "minLevel": 100,
     "points": 900, "members": [{"id": "p1", "name": "Marta", "level": 1233}, {"id": "p2", "name": "Jonas", "level": 120},
                                {"id": "p3", "name": "<b>Ada</b>", "level": 110}]},
    {"name": "Quick Foxes", "logo": "fox", "points": 12345.9, "maxMembers": 2, "members": [{"id": "p4"}]},
    {"name": "Wise Lions", "logo": "lion", "points": 40, "minLevel": 200, "members": [{"id": "p5"}]},
    {"name": "Wise Wolves", "logo": "wolf", "points": 7, "private": true, "members": [{"id": "p6"}]}]})";

// The first five members, those with the highest levels, are the ones whose rows the test looks up
// by name. There is no minimum level, so the player can join.
constexpr std::string_view Polyglots = R"({
  "seasons": [],
  "teams": [
    {"name": "Polyglots", "description": "Привет, مرحبا, नमस्ते, 你好, 안녕 👋", "logo": "owl",
     "points": 300, "members": [{"id": "p1", "name": "محمد علي", "level": 800}, {"id": "p2", "name": "王小明", "level": 700},
                                {"id": "p3", "name": "김민준", "level": 600}, {"id": "p4", "name": "Zoë 🦊🎉", "level": 500},
                                {"id": "p5", "name": "प्रिया", "level": 400}, {"id": "p6", "name": "Наталья", "level": 300},
                                {"id": "p7", "name": "Σοφία", "level": 200}, {"id": "p8", "name": "さくら", "level": 150},
                                {"id": "p9", "name": "דוד לוי", "level": 120}, {"id": "p10", "name": "สมชาย", "level": 100}]}]})";

// The team service, but its next creation fails: it throws, as a bug below it might, it answers what cannot
// be read, or it is refused with `refusal`.
class CreationFailsOnce final : public backend::ITeamService {
 public:
  // An empty tag: its type alone picks the constructor whose first creation answers with nothing
  // readable.
  struct Unreadable {};

  // Without a refusal the first creation throws; with one, it is answered with that error.
  explicit CreationFailsOnce(std::shared_ptr<backend::ITeamService> service,
                             std::optional<backend::CreateTeamError> refusal = std::nullopt)
      : service_(std::move(service)), refusal_(refusal) {}
  CreationFailsOnce(std::shared_ptr<backend::ITeamService> service, Unreadable)
      : service_(std::move(service)), unreadable_(true) {}

  // The exchange reads the flag and clears it in one step, so the first call fails without
  // reaching the wrapped service, which founds nothing, and the second call goes through normally.
  Operation<backend::TeamFullInfo, backend::CreateTeamError> CreateTeamAsync(
      backend::NewTeam team, std::int64_t userLevel, CancellationToken token) override {
    if (!std::exchange(fails_, false)) return service_->CreateTeamAsync(std::move(team), userLevel, token);
    // This has to come before the test of the refusal, which is empty in the unreadable case too
    // and would lead to the throw.
    if (unreadable_) return NoAnswer();
    // This function is not a coroutine, so the exception leaves from the call itself and not
    // through the returned operation.
    if (!refusal_) throw std::runtime_error("the creation broke down");
    return Refuse(*refusal_);
  }
  // This override and those below only forward. They leave the flag alone, so joining, quitting or
  // searching first does not use up the failure meant for the creation.
  Operation<void, backend::JoinTeamError> JoinTeamAsync(std::string teamId, std::int64_t userLevel,
                                                        CancellationToken token) override {
    return service_->JoinTeamAsync(std::move(teamId), userLevel, token);
  }
  Operation<backend::QuitTeamResult, backend::QuitTeamError> QuitTeamAsync(CancellationToken token) override {
    return service_->QuitTeamAsync(token);
  }
  Operation<void, backend::KickTeamMemberError> KickTeamMemberAsync(std::string userId,
                                                                    CancellationToken token) override {
    return service_->KickTeamMemberAsync(std::move(userId), token);
  }
  Operation<void, backend::SetMemberLevelError> SetMemberLevelAsync(std::int64_t userLevel,
                                                                    CancellationToken token) override {
    return service_->SetMemberLevelAsync(userLevel, token);
  }
  Operation<backend::TeamInfoWithMembers, backend::GetCurrentTeamInfoError> GetCurrentTeamInfoAsync(
      CancellationToken token) override {
    return service_->GetCurrentTeamInfoAsync(token);
  }
  Operation<std::string, backend::GetCurrentTeamInfoError> GetCurrentTeamIdAsync(
      CancellationToken token) override {
    return service_->GetCurrentTeamIdAsync(token);
  }
  Operation<std::vector<backend::TeamMember>, backend::GetCurrentTeamMembersError> GetCurrentTeamMembersAsync(
      CancellationToken token) override {
    return service_->GetCurrentTeamMembersAsync(token);
  }
  Operation<backend::TeamFullInfo, backend::GetTeamFullInfoError> GetTeamFullInfoAsync(
      std::string teamId, CancellationToken token) override {
    return service_->GetTeamFullInfoAsync(std::move(teamId), token);
  }
  Operation<std::vector<backend::TeamBasicInfo>, backend::GetAvailableTeamsError> GetSuggestedTeamsAsync(
      std::int64_t userLevel, backend::TeamLanguage language, CancellationToken token) override {
    return service_->GetSuggestedTeamsAsync(userLevel, language, token);
  }
  Operation<std::vector<backend::TeamBasicInfo>, backend::GenericError> SearchTeamsByNameAsync(
      std::string name, CancellationToken token) override {
    return service_->SearchTeamsByNameAsync(std::move(name), token);
  }
  Edit SetTeamNameAsync(std::string name, CancellationToken token) override {
    return service_->SetTeamNameAsync(std::move(name), token);
  }
  Edit SetTeamDescriptionAsync(std::string description, CancellationToken token) override {
    return service_->SetTeamDescriptionAsync(std::move(description), token);
  }
  Edit SetTeamLogoAsync(std::string logo, CancellationToken token) override {
    return service_->SetTeamLogoAsync(std::move(logo), token);
  }
  Edit SetTeamMinLevelToJoinAsync(std::int64_t minLevelToJoin, CancellationToken token) override {
    return service_->SetTeamMinLevelToJoinAsync(minLevelToJoin, token);
  }
  Edit SetTeamVisibilityAsync(backend::TeamVisibility visibility, CancellationToken token) override {
    return service_->SetTeamVisibilityAsync(visibility, token);
  }

 private:
  // A coroutine apart from CreateTeamAsync, which must stay a plain function to throw at the call.
  // It is static and takes its argument by value, so it needs nothing from the object once
  // started.
  static Operation<backend::TeamFullInfo, backend::CreateTeamError> Refuse(backend::CreateTeamError refusal) {
    co_return backend::Failure(refusal);
  }
  static Operation<backend::TeamFullInfo, backend::CreateTeamError> NoAnswer() { co_return {}; }

  // Shared ownership keeps the real service alive after the container's binding has been replaced
  // by this wrapper.
  std::shared_ptr<backend::ITeamService> service_;
  std::optional<backend::CreateTeamError> refusal_;
  bool unreadable_ = false;
  // True until the first creation, and not set again: one object fails once.
  bool fails_ = true;
};

class TeamScenario : public ScenarioTest {
 protected:
  // Gives the player 100 coins, enough for one founding at 80, which leaves 20. The edit runs
  // last, so it can override the balance, and it may be empty. Call it before anything that needs
  // the running game.
  void Prepare(const Edit& edit = {}) {
    PrepareProfile(99, [&](data::UserData& profile) {
      profile.SetAccountBalance(100);
      if (edit) edit(profile);
    });
    // The text is parsed and dereferenced unchecked, so World must stay valid JSON. The file name
    // must match the one in the server_seed setting below.
    WriteFile("seed.json", *Json::TryParse(World));
    SetSettings({{"server_seed", "seed.json"}});
  }
  // The next founding fails in the way given (a thrown error when none is), then the server is asked again.
  template <typename... Failure>
  void FailCreationOnce(Failure... failure) {
    // The tests start the game before calling this, because the container belongs to the running
    // game, and open the team view afterwards.
    Container& root = Game().Services().Root();
    // The current service is resolved as an argument, before the rebinding takes place, so the
    // wrapper holds the real one and not itself. The pack picks the constructor: nothing throws,
    // an error refuses, the Unreadable tag gives an empty answer.
    root.Rebind<backend::ITeamService>(
        std::make_shared<CreationFailsOnce>(root.ResolveShared<backend::ITeamService>(), failure...));
  }
  void OpenTeams() {
    StartAtHome();
    Tap("team/button");
    WaitForView(ViewEntityId::Team);
    Wait(0.3s);
  }

  // Replaces the text of a field and submits it. The caret goes to the end and 20 backspaces clear
  // what was there, so a field holding more than 20 characters would keep its beginning. An empty
  // text just clears the field, which brings the suggestions back in the search.
  void Enter(std::string_view control, std::string_view text) {
    Tap(control);
    Game().Strike(Key::End);
    for (int letter = 0; letter < 20; ++letter) Game().Strike(Key::Backspace);
    Game().Type(text);
    Game().Enter();
    Wait(0.3s);
  }
  // Lists are filled by answers from the server, so the row may take a moment to exist; RowOf
  // gives an empty string until then. A name that is filtered out therefore fails here after two
  // seconds.
  void TapRow(std::string_view name) {
    WaitFor(name, [&] { return !RowOf(name).empty(); }, 2s);
    Tap(RowOf(name));
  }
  // Waits for the message and its button together, checks the words and dismisses it. An empty
  // text is part of every string, so ReadMessage("") accepts any message but still demands that
  // one appears.
  void ReadMessage(std::string_view text) {
    WaitFor(text, [&] { return Shows("ok") && Shows("message"); }, 8s);
    EXPECT_THAT(TextOf("message"), HasSubstr(text));
    Tap("ok");
    Wait(0.5s);
  }

  // Joining is over when the member's info button is there and no popup is left, neither the card
  // nor a loading screen. Expects the team view to be open on a list holding the name.
  void Join(std::string_view name) {
    TapRow(name);
    Tap("card/join");
    WaitFor("the members", [&] { return Shows("info") && Game().Popups().empty(); });
    Wait(0.3s);
  }
  // Fills in name and emblem but does not tap "found", so that a test can set a fault or change
  // the terms first. The minimum level stays at 0.
  void FillInTheForm(std::string_view name) {
    Tap("tabs/create");
    Enter("name/line/input", name);
    Tap("create/emblem");
    Tap("emblems/dragon");
    Tap("ok");
    WaitForView(ViewEntityId::Team);
  }
  // Spends 80 of the 100 coins. The founder owns the team, so the info button opens the leader's
  // card here, not the TeamInfo card that a plain member gets.
  void FoundATeamAndEditIt() {
    OpenTeams();
    FillInTheForm("Dragons");
    Tap("found");
    Tap("info");
    WaitForPopup("TeamLeaderInfo");
  }

  // What the other players do happens straight in the server's database.
  template <class Use>
  auto OnServer(Use use) {
    // Each call opens the database for itself and closes it on return. The result is returned by
    // value, so it may outlive both objects. The game is not told of a change and finds out when
    // it next asks the server.
    server::Database database(Folder.Path() / "server.db");
    server::Teams teams(database);
    return use(teams);
  }
  // Takes the first match of a search, so part of a name will do: "Foxes" finds Quick Foxes. With
  // no match, at() throws and the test fails.
  server::Team StoredTeam(const std::string& name) {
    return OnServer([&](server::Teams& teams) { return teams.Search(name).at(0); });
  }
  // The path names one server call and the mode how it misbehaves. Tests set "off" before they
  // expect the same call to work again.
  void Break(std::string path, std::string mode) { Get<platform::Faults>().Set(path, mode); }
  // What the client believes about the player's team, in contrast to StoredTeam, which reads what
  // the server holds. The two may differ while an edit is pending or refused.
  screens::TeamInfo Known() { return Get<screens::TeamController>().Info().Value(); }
};

TEST_F(TeamScenario, TheTutorialLeadsToTheViewWhichExplainsItselfOnce) {
  Prepare([](data::UserData& profile) {
    profile.SetTeamTutorialViewed(false);
    profile.SetTeamHelpViewed(false);
  });
  WaitForPopup("TeamTutorial");
  Wait(0.5s);
  Inspect("team-tutorial");
  Tap("highlight/team");
  WaitForPopup("TeamHelp");
  Inspect("team-help");
  Tap("ok");
  WaitForView(ViewEntityId::Team);
  Back();
  // The help has been seen by now, so the view must open without it; it comes back only through
  // its button.
  OpenTeams();
  Tap("help");
  WaitForPopup("TeamHelp");
}

TEST_F(TeamScenario, EveryEmblemFitsOnTheCardInAsManyColumnsAsSuitTheirNumber) {
  Prepare();
  OpenTeams();
  Tap("tabs/create");
  Tap("create/emblem");
  WaitForPopup("TeamEmblemChoice");
  std::vector<Rect> cells;
  for (const driver::UiElement& element : Game().Ui()) {
    // The path also matches whatever lies inside a tile, so the parent's name is checked to count
    // each tile once.
    if (element.Path.find("/emblems/") != std::string::npos &&
        element.Object->Parent()->Name() == "emblems") {
      EXPECT_TRUE(element.Tappable) << element.Path;
      cells.push_back(element.Bounds);
    }
  }
  // The 24 emblems, all alike, in a square of five lines, the fuller ones first.
  ASSERT_EQ(cells.size(), 24U);
  // Tiles of one line share a rounded centre height, so the map counts tiles per line, in order of
  // height: 24 tiles make four lines of five and one of four.
  std::map<float, int> lines;
  for (const Rect& cell : cells) {
    EXPECT_NEAR(cell.Width(), cells.front().Width(), 0.5f);
    ++lines[std::round(cell.Center().y)];
  }
  std::vector<int> counts;
  for (const auto& [y, count] : lines) counts.push_back(count);
  EXPECT_THAT(counts, ElementsAre(5, 5, 5, 5, 4));
  const Rect card = Game().Element("EmblemChoicePopup/card").Bounds;
  EXPECT_TRUE(card.Contains(cells.front().Min) && card.Contains(cells.back().Max));
  Inspect("team-emblem-tiles");
  Tap("emblems/bee");
  Tap("ok");
}

TEST_F(TeamScenario, MembersNamedInEveryScriptAreDrawnAsTheyWrote) {
  // Prepare would write the other seed, so its steps are repeated here with Polyglots.
  PrepareProfile(99);
  WriteFile("seed.json", *Json::TryParse(Polyglots));
  SetSettings({{"server_seed", "seed.json"}});
  OpenTeams();
  TapRow("Polyglots");
  WaitForPopup("TeamInfo");
  Inspect("team-card-in-every-script");
  Tap("card/join");
  WaitFor("the members", [&] { return Shows("info") && Game().Popups().empty(); });
  Wait(0.3s);
  for (const char* name : {"محمد علي", "王小明", "김민준", "Zoë 🦊🎉", "प्रिया"})
    EXPECT_FALSE(RowOf(name).empty()) << name;
  Inspect("team-members-in-every-script");
}

TEST_F(TeamScenario, TheTutorialClosedByTheBackKeyAlsoLeadsToTheView) {
  Prepare([](data::UserData& profile) { profile.SetTeamTutorialViewed(false); });
  WaitForPopup("TeamTutorial");
  Back();
  WaitForView(ViewEntityId::Team);
  Back();
  StartAtHome();
  // Gives a tutorial that was still due the time to show up before the popups are counted.
  Wait(1s);
  EXPECT_TRUE(Game().Popups().empty());
}

TEST_F(TeamScenario, TheFormsFitInOtherLanguages) {
  for (const std::string language : {"de", "fr"}) {
    Prepare([&](data::UserData& profile) { profile.SetPreferredLocale(language); });
    FoundATeamAndEditIt();
    // One letter is fewer than the three that the search asks of a name, and the description gets
    // 51 letters, so the card is inspected with unusual input in both fields.
    Enter("name/line/edit", "x");
    Enter("description/line/edit", std::string(51, 'i'));
    Inspect("team-leader-" + language);
    Tap("quit");
    WaitForPopup("TeamQuitConfirmation");
    Inspect("team-quit-" + language);
    Tap("confirm");
    Tap("tabs/create");
    Wait(0.5s);
    Inspect("team-create-" + language);
    Tap("help");
    WaitForPopup("TeamHelp");
    Inspect("team-help-" + language);
    // Each language needs a game of its own, since the locale is set in the profile before the
    // start.
    Quit();
  }
}

TEST_F(TeamScenario, ASearchFindsTeamsThatSayWhyTheyCannotBeJoined) {
  Prepare();
  OpenTeams();
  Inspect("team-join");
  // Two letters are refused with an explanation, while the four of "Wise" are searched for and
  // leave Night Owls out.
  Enter("search", "Wi");
  EXPECT_EQ(TextOf("join/error"), "A name has 3 to 15 characters.");
  Enter("search", "Wise");
  EXPECT_EQ(RowOf("Night Owls"), "");
  Inspect("team-search");
  // The player's level of 100 is below the 200 that Wise Lions asks for, and Wise Wolves is
  // private: two reasons, each with its own words on the card and a dead join button.
  for (const auto& [team, reason] : {std::pair{"Wise Lions", "too low"}, {"Wise Wolves", "not taking"}}) {
    TapRow(team);
    WaitForPopup("TeamInfo");
    EXPECT_THAT(TextOf("card/error"), HasSubstr(reason));
    EXPECT_FALSE(Game().Element("card/join").Tappable);
    Back();
    WaitForView(ViewEntityId::Team);
  }
  Enter("search", "Nobody");
  EXPECT_TRUE(Shows("NoTeams"));
  Enter("search", "");
  EXPECT_NE(RowOf("Night Owls"), "");
}

TEST_F(TeamScenario, TheSuggestionsSpinnerWaitsTwoSeconds) {
  Prepare();
  StartAtHome();
  // Set after the start but before the view asks for the list. The checks then fall at about 1,
  // 2.2 and 3.7 seconds: no spinner yet, spinner, list.
  Break("/Team/GetAvailableTeams", "slow");
  Tap("team/button");
  WaitForView(ViewEntityId::Team);
  Wait(1s);
  EXPECT_FALSE(Shows("join/spinner"));
  EXPECT_EQ(RowOf("Night Owls"), "");
  Wait(1.2s);
  EXPECT_TRUE(Shows("join/spinner"));
  Wait(1.5s);
  EXPECT_FALSE(Shows("join/spinner"));
  EXPECT_NE(RowOf("Night Owls"), "");
}

TEST_F(TeamScenario, TheMemberAndTopTeamSpinnersWaitTwoSeconds) {
  Prepare();
  OpenTeams();
  // From the moment the slowed list was asked for, this long ago.
  const auto expectSpinnerFromTwoSeconds = [&](std::string_view spinner, std::string_view row,
                                               Seconds asked) {
    // The time already gone is subtracted, so the checks fall 1.5, 2.3 and 3.3 seconds after the
    // request. With 0.4 seconds gone, the first wait is 1.1 seconds.
    Wait(1.5s - asked);
    EXPECT_FALSE(Shows(spinner)) << spinner;
    Wait(0.8s);
    EXPECT_TRUE(Shows(spinner)) << spinner;
    EXPECT_EQ(RowOf(row), "");
    Wait(1s);
    EXPECT_FALSE(Shows(spinner)) << spinner;
    EXPECT_NE(RowOf(row), "");
  };
  Break("/Team/GetCurrentTeamMembers", "slow");
  // The members are asked for as soon as the service lets the player in, a little before the tab settles.
  Join("Night Owls");
  expectSpinnerFromTwoSeconds("member/spinner", "Jonas", 0.4s);

  Break("/TeamLeaderboard/GetTopLeaderboard", "slow");
  Tap("tabs/top");
  expectSpinnerFromTwoSeconds("top/spinner", "Quick Foxes", 0s);
}

TEST_F(TeamScenario, ARefusalKeepsTheCardOpenAndAMemberLeavesOnlyOnceSure) {
  Prepare();
  OpenTeams();
  TapRow("Quick Foxes");
  WaitForPopup("TeamInfo");
  const std::string foxes = StoredTeam("Foxes").Id;
  // The card was opened while one of the two places was free, so its join button still works; this
  // member takes the place and the server has to refuse.
  OnServer([&](server::Teams& teams) { teams.AddMember({"latecomer", foxes, 0, 0}); });
  Tap("card/join");
  ReadMessage("This team is full.");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("MaximumMemberReached")));
  WaitForPopup("TeamInfo");
  Back();

  Join("Night Owls");
  // Three seeded members and the player. The seed gives this team no maximum, so the 30 is a
  // default.
  EXPECT_EQ(TextOf("header/words/members/value"), "4/30");
  Inspect("team-members");
  TapRow("Jonas");
  Wait(0.5s);
  // A plain member gets no action on another member's row; the leader does, as the heir's scenario
  // shows.
  EXPECT_FALSE(Shows("action"));
  Tap("members/row/words/heading/edit");
  WaitForPopup("LeaderboardPseudoChangeWithAvatars");
  Back();

  Tap("info");
  WaitForPopup("TeamInfo");
  Wait(0.2s);
  Inspect("team-info");
  Tap("quit");
  Tap("cancel");
  Tap("quit");
  // The second tap has only opened the question again; until it is confirmed the player stays a
  // member.
  EXPECT_TRUE(Known().IsInATeam());
  WaitForPopup("TeamQuitConfirmation");
  Inspect("team-quit");
  Tap("confirm");
  WaitForView(ViewEntityId::Team);
  EXPECT_TRUE(Shows("search"));
  EXPECT_FALSE(Known().IsInATeam());
}

TEST_F(TeamScenario, AJoiningPlayerIsListedAtTheLevelThatHomeShows) {
  Prepare();
  StartAtHome();
  EXPECT_EQ(TextOf("play/caption"), "Level 100");
  Tap("team/button");
  WaitForView(ViewEntityId::Team);
  // The level that the game sent when it started is no longer the member's: a join replaces it.
  Join("Night Owls");
  WaitFor("the members", [&] { return Shows("members/row/score/value"); }, 2s);
  // No seeded member of this team has level 100, so the figure can only be the player's own.
  EXPECT_EQ(TextOf("members/row/score/value"), "100");
}

TEST_F(TeamScenario, ATeamThatClosesWhileItsCardIsOpenSaysItTakesNoMore) {
  Prepare();
  OpenTeams();
  TapRow("Night Owls");
  WaitForPopup("TeamInfo");
  OnServer([](server::Teams& teams) {
    server::Team owls = teams.Search("Night Owls").at(0);
    // The open card still shows a public team, so the tap reaches the server. The refusal is the
    // same as for a full team, hence the same message.
    owls.Visibility = server::TeamVisibility::VisibleButPrivate;
    teams.Update(owls);
  });
  Tap("card/join");
  ReadMessage("This team is full.");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("MaximumMemberReached")));
  EXPECT_FALSE(Known().IsInATeam());
}

TEST_F(TeamScenario, AJoinThatFailsSaysWhetherTheServerAnswered) {
  Prepare();
  OpenTeams();
  // An error in the envelope, an error status, then no answer at all.
  for (const auto& [fault, message] : {std::pair{"envelope-4", "could not be done this time"},
                                       {"500", "could not be done this time"},
                                       {"silent", "reach the server"}}) {
    TapRow("Night Owls");
    WaitForPopup("TeamInfo");
    Break("/TeamMember/JoinTeam", fault);
    Tap("card/join");
    // ReadMessage waits eight seconds, which may be too short for the mute server, where the
    // message comes only once the client gives up.
    WaitFor(message, [&] { return Shows("ok") && Shows("message"); }, 40s);
    EXPECT_THAT(TextOf("message"), HasSubstr(message)) << fault;
    Wait(0.6s);
    Inspect(std::string("team-join-") + fault);
    Tap("ok");
    Wait(0.5s);
    Break("/TeamMember/JoinTeam", "off");
    WaitForPopup("TeamInfo");
    Back();
    WaitForView(ViewEntityId::Team);
    // Empties the error log, so that one round's errors do not carry over into the next.
    Game().TakeErrors();
  }
  EXPECT_FALSE(Known().IsInATeam());
}

TEST_F(TeamScenario, TheTeamButtonSaysWhetherTheServerAnsweredTheLastRefresh) {
  Prepare();
  StartAtHome();
  for (const auto& [fault, message] :
       {std::pair{"500", "could not be done this time"}, {"silent", "reach the server"}}) {
    Break("/Team/GetCurrentTeamInfo", fault);
    Get<screens::TeamController>().RefreshData(screens::TeamController::RefreshReason::Debug);
    WaitFor("the error", [&] { return Known().State == screens::TeamState::ServiceError; }, 40s);
    Tap("team/button");
    ReadMessage(message);
    Break("/Team/GetCurrentTeamInfo", "off");
    // The test does not call RefreshData again: once the fault is gone, the state must return to
    // online without it, within 70 seconds.
    WaitFor("the retry", [&] { return Known().State == screens::TeamState::Online; }, 70s);
  }
  Game().TakeErrors();
}

TEST_F(TeamScenario, FoundingCostsCoinsOnlyOnceTheServiceAgrees) {
  Prepare();
  OpenTeams();
  Tap("tabs/create");
  EXPECT_FALSE(Game().Element("found").Tappable);
  Inspect("team-create-empty");
  // The name is short enough for the form, so it is the server that turns it down, and the coins
  // must still be there afterwards.
  FillInTheForm("Idiot club");
  Tap("found");
  Wait(0.5s);
  EXPECT_EQ(TextOf("name/error"), "This name is not allowed.");
  EXPECT_EQ(Profile().AccountBalance(), 100);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("NameIsBadBehaviour")));

  // One step raises the minimum level from 0 to 100, which is what the stored team must show
  // below.
  Tap("more");
  Tap("closed");
  Inspect("team-create");
  Enter("name/line/input", "Dragons");
  Tap("found");
  Tap("info");
  WaitForPopup("TeamLeaderInfo");
  EXPECT_EQ(Profile().AccountBalance(), 20);
  const server::Team team = StoredTeam("Dragons");
  EXPECT_EQ(team.Logo, "dragon");
  EXPECT_EQ(team.MinLevel, 100);
  EXPECT_EQ(team.Visibility, server::TeamVisibility::VisibleButPrivate);

  // The form is still filled in, but the purse is now too light.
  Tap("quit");
  Tap("confirm");
  Tap("tabs/create");
  // Only 20 coins are left against a price of 80, so this tap must found nothing and leave the
  // button disabled.
  Tap("found");
  Wait(0.5s);
  EXPECT_FALSE(Game().Element("found").Tappable);
  EXPECT_FALSE(Known().IsInATeam());
}

TEST_F(TeamScenario, ACreationThatBreaksDownLeavesTheFormUsable) {
  Prepare();
  StartAtHome();
  FailCreationOnce();
  OpenTeams();
  FillInTheForm("Dragons");
  Tap("found");
  ReadMessage("");
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("the creation broke down")));
  WaitForView(ViewEntityId::Team);
  EXPECT_FALSE(Game().IsBlocked());
  EXPECT_EQ(Profile().AccountBalance(), 100);

  // The wrapper's single failure is spent and the form has kept its content, so the same tap now
  // founds the team and takes the 80 coins.
  Tap("found");
  Tap("info");
  WaitForPopup("TeamLeaderInfo");
  EXPECT_EQ(Profile().AccountBalance(), 20);
}

TEST_F(TeamScenario, AnUnreadableCreationIsNamedAndToldAsTheServersWord) {
  Prepare();
  StartAtHome();
  FailCreationOnce(CreationFailsOnce::Unreadable{});
  OpenTeams();
  FillInTheForm("Dragons");
  Tap("found");
  ReadMessage("could not be done this time");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Cannot read team SafeCreateTeamAsync response")));
  EXPECT_FALSE(Game().IsBlocked());
  // An answer that cannot be read counts as no agreement, so nothing is paid.
  EXPECT_EQ(Profile().AccountBalance(), 100);
}

TEST_F(TeamScenario, ACreationRefusedWithoutAReasonSaysNothingAndIsLogged) {
  Prepare();
  StartAtHome();
  FailCreationOnce(backend::CreateTeamError::Error);
  OpenTeams();
  FillInTheForm("Dragons");
  // 100, 200, 300, 400, 500, then 1000.
  for (int step = 0; step < 6; ++step) Tap("more");
  EXPECT_EQ(TextOf("stepper/value"), "1000");
  Tap("found");
  // Leaves time for a popup to appear, so that its absence means something.
  Wait(1s);
  EXPECT_THAT(Game().Popups(), IsEmpty());
  EXPECT_FALSE(Shows("name/error"));
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Error (2)")));
  EXPECT_EQ(Profile().AccountBalance(), 100);
}

TEST_F(TeamScenario, ATeamThatCannotBePaidForIsLeftAgain) {
  Prepare();
  OpenTeams();
  FillInTheForm("Dragons");
  Break("/Team/CreateTeam", "slow");
  Tap("found");
  // Spends 50 of the 100 coins while the slowed creation is under way. When the server agrees, the
  // remaining 50 no longer cover the price of 80, and the new team has to be given up.
  Get<hud::CurrenciesCurrentValueController>().TryTransaction(contracts::CurrencyType::Coins,
                                                              contracts::UpdateReason::TeamCreation, -50);
  std::vector<std::string> errors;
  // TakeErrors empties the log, so the condition keeps what it took for the check below.
  WaitFor("the payment", [&] { return !(errors = Game().TakeErrors()).empty(); }, 8s);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot pay")));
  // The player never had the team, and hears nothing of it.
  WaitFor("the team to be left", [&] { return Game().Popups().empty(); }, 8s);
  Wait(1s);
  EXPECT_THAT(Game().Popups(), IsEmpty());
  EXPECT_TRUE(Shows("found"));
  EXPECT_EQ(Profile().AccountBalance(), 50);
  // Leaving must also clear the team from the server, where the player was its only member.
  EXPECT_THAT(OnServer([](server::Teams& teams) { return teams.Search("Dragons"); }), IsEmpty());
}

TEST_F(TeamScenario, EachEditIsSentInItsOwnTimeAndBackSendsWhatIsLeft) {
  Prepare();
  FoundATeamAndEditIt();
  Enter("name/line/edit", "Idiot club");
  ReadMessage("This name is not allowed.");
  EXPECT_THAT(Game().TakeErrors(), SizeIs(1));
  Enter("name/line/edit", "Bees");
  Enter("description/line/edit", "Busy, busy");
  Tap("card/emblem");
  Tap("emblems/bee");
  Inspect("team-emblems");
  Tap("ok");
  for (int step = 0; step < 6; ++step) Tap("more");
  // The steps are not sent one by one: 1.5 seconds after the last tap the server still has 0, and
  // a second later it has the final 1000.
  Wait(1.5s);
  EXPECT_EQ(StoredTeam("Bees").MinLevel, 0);
  Wait(1s);
  EXPECT_EQ(StoredTeam("Bees").MinLevel, 1000);
  Inspect("team-leader");

  Tap("closed");
  // Goes back before the pause is over, so closing itself has to send the pending change.
  Back();
  WaitForView(ViewEntityId::Team);
  const server::Team team = StoredTeam("Bees");
  EXPECT_EQ(team.Description, "Busy, busy");
  EXPECT_EQ(team.Logo, "bee");
  EXPECT_EQ(team.Visibility, server::TeamVisibility::VisibleButPrivate);
  EXPECT_EQ(TextOf("header/words/name"), "Bees");
  EXPECT_EQ(Known().BasicInfo->Visibility, backend::TeamVisibility::VisibleButPrivate);
}

TEST_F(TeamScenario, ARefusedEnrollmentChangeIsExplainedAndCanBeMadeAgain) {
  Prepare();
  FoundATeamAndEditIt();
  Break("/Team/SetTeamVisibility", "500");
  Tap("closed");
  // Longer than the pause before an edit is sent, so the request has gone out and failed.
  Wait(2.2s);
  ReadMessage("");
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));
  EXPECT_EQ(StoredTeam("Dragons").Visibility, server::TeamVisibility::VisibleToEveryone);

  Break("/Team/SetTeamVisibility", "off");
  // The choice goes to open and back to closed, which makes it a fresh change that is sent after
  // the usual pause.
  Tap("open");
  Tap("closed");
  Wait(2.2s);
  EXPECT_EQ(StoredTeam("Dragons").Visibility, server::TeamVisibility::VisibleButPrivate);
  Back();
  WaitForView(ViewEntityId::Team);
  EXPECT_EQ(Known().BasicInfo->Visibility, backend::TeamVisibility::VisibleButPrivate);
}

TEST_F(TeamScenario, ClosingWaitsForAnEditOnlySoLong) {
  Prepare();
  FoundATeamAndEditIt();
  Break("/Team/SetTeamMinLevelToJoin", "silent");
  Tap("more");
  Tap("card/close");
  // The edit gets no answer, so the loading screen is still up after 4.5 seconds. Closing then
  // gives up with a message, and the client keeps the old minimum of 0 rather than the unconfirmed
  // 100.
  Wait(4.5s);
  EXPECT_THAT(Game().Popups(), Contains("Loading"));
  Inspect("team-loading");
  ReadMessage("");
  WaitForView(ViewEntityId::Team);
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("timed out with value 16")));
  EXPECT_EQ(Known().BasicInfo->MinLevelToJoin, 0);
}

TEST_F(TeamScenario, ClosingKeepsTheTeamEvenWithoutItsFullRecord) {
  Prepare();
  FoundATeamAndEditIt();
  Back();
  WaitForView(ViewEntityId::Team);
  const backend::TeamBasicInfo team = *Known().BasicInfo;
  Break("/Team/GetCurrentTeamInfo", "slow");
  // Joins through the controller with the basic record alone. The full one is slowed, so the
  // leader's card opens without it; the assertion below makes sure of that, or the scenario would
  // prove nothing.
  Get<screens::TeamController>().JoinTeam(team);
  Tap("info");
  WaitForPopup("TeamLeaderInfo");
  ASSERT_FALSE(Known().FullInfo);
  Back();
  WaitForView(ViewEntityId::Team);
  EXPECT_EQ(Known().BasicInfo->OwnerId, team.OwnerId);
  EXPECT_EQ(Known().BasicInfo->MaxMemberCount, 30);
  // Gives the slowed answer time to arrive while the game is still running.
  Wait(4s);
}

TEST_F(TeamScenario, AnHeirIsToldOnceAndMayRemoveAMember) {
  Prepare();
  OpenTeams();
  Join("Night Owls");
  const std::string self = Get<backend::IUserService>().GetUserIdAsync({}).Result().Value();
  server::Team team = StoredTeam("Owls");
  // Hands the team to the player behind the game's back; the news is expected at the next start.
  team.Owner = self;
  OnServer([&](server::Teams& teams) { teams.Update(team); });
  Quit(24h);

  StartAtHome();
  Tap("team/button");
  ReadMessage("You are now the leader");
  TapRow("<b>Ada</b>");
  Wait(0.6s);
  Inspect("team-tooltip");
  Tap("action");
  WaitForPopup("TeamQuitConfirmation");
  // The tags in the name must be shown as typed, not taken as formatting.
  EXPECT_EQ(TextOf("message"), "Remove <b>Ada</b> from the team?");
  Inspect("team-exclude");
  Tap("confirm");
  WaitForView(ViewEntityId::Team);
  Wait(0.3s);
  EXPECT_EQ(RowOf("<b>Ada</b>"), "");
  EXPECT_NE(RowOf("Jonas"), "");

  Back();
  // OpenTeams expects the view without reading a message first, so the news of the leadership must
  // not come a second time.
  OpenTeams();
}

TEST_F(TeamScenario, TheTopTeamsAreFilteredAndOutliveAFailedLookup) {
  Prepare();
  OpenTeams();
  Join("Night Owls");
  Tap("tabs/top");
  Wait(0.3s);
  Inspect("team-top");
  // The filter ignores case: "wIsE" must keep Wise Lions, which is tapped below, and drop Quick
  // Foxes.
  Enter("filter", "wIsE");
  EXPECT_EQ(RowOf("Quick Foxes"), "");

  Break("/Team/GetTeamFullInfo", "500");
  TapRow("Wise Lions");
  ReadMessage("");
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));
  Break("/Team/GetTeamFullInfo", "off");
  // The failed lookup has left the list and its filter as they were, so the same row can be tapped
  // again.
  TapRow("Wise Lions");
  WaitForPopup("LeagueTeamInfo");
  EXPECT_EQ(TextOf("levelRequired"), "200");
  Inspect("team-card");
  Back();
  WaitForView(ViewEntityId::Team);

  Back();
  OpenTeams();
  Tap("tabs/top");
  // Quick Foxes does not match "wIsE", so finding its row shows that the filter did not survive
  // reopening the view.
  TapRow("Quick Foxes");
  WaitForPopup("LeagueTeamInfo");
}

}  // namespace
}  // namespace lorvane
