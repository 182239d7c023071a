/*
 * Runs the game against a server seeded with admin messages or a cross-promotion campaign. Each
 * scenario prepares a profile, seeds the server, lets the game run, then checks the screen, the
 * profile or the journal. Quitting and starting again on the same data shows what was kept: a gift
 * is not paid twice, and the displays of a campaign add up. Injected faults and a direct write to
 * the server's database play the part of failures and of a second device.
 */
#include "data/puzzle/level_design_data.h"
#include "engine/core/packaged.h"
#include "platform/faults.h"
#include "server/storage/database.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using namespace testing;

class ServerScenario : public ScenarioTest {
 protected:
  // Only writes a file and a setting, so call it before the run of the game that should see the
  // seed.
  void Seed(std::string_view seed) {
    WriteFile("seed.json", *Json::TryParse(seed));
    SetSettings({{"server_seed", "seed.json"}});
  }
};

class AdminMessageScenario : public ServerScenario {
 protected:
  // Waits for the text before the kind of popup: the messages share one kind, which alone could
  // still match the popup just closed. The tap on ok makes way for the next message.
  void ReadMessage(std::string_view text) {
    WaitFor(text, [&] { return Shows("message") && TextOf("message") == text; });
    WaitForPopup("SimpleMessageNormal");
    Inspect("admin-message");
    Tap("ok");
  }
};

TEST_F(AdminMessageScenario, EachGiftArrivesOnceWithItsOwnPopup) {
  PrepareProfile(10, [](data::UserData& profile) { profile.SetAccountBalance(20); });
  // Four of these seven show a popup. The other three leave a journal line instead: level 11 is no
  // gain for a profile prepared at 10, type names are case-sensitive, and "lots" is no number.
  Seed(R"({"messages": [
    {"type": "Coins", "data": "150", "text": "Sorry for the trouble"}, {"type": "Level", "data": "11", "text": "Reached"},
    {"type": "coins", "data": "1", "text": "Unknown"}, {"type": "Coins", "data": "lots", "text": "Invalid"},
    {"type": "Level", "data": "12", "text": "A level"}, {"type": "StopAds", "text": "No ads"},
    {"type": "Text", "text": "Hello"}]})");
  for (const char* text : {"Sorry for the trouble", "A level", "No ads", "Hello"}) ReadMessage(text);
  StartAtHome();
  // 20 + 150 = 170, with nothing added by the two refused coin messages.
  WaitFor("the header's coins", [&] { return TextOf("coins") == "170"; }, 5s);
  EXPECT_EQ(TextOf("main/play"), "Level 12");
  EXPECT_TRUE(Profile().ADRemovalEnabled.Value());
  EXPECT_EQ(Profile().ADRemovalPurchaseMode(), "AdminMessage");
  EXPECT_THAT(Journal("is higher than message level 11"), SizeIs(1));
  EXPECT_THAT(Journal("Unknown message type coins"), SizeIs(1));
  EXPECT_THAT(Journal("invalid coins value lots"), SizeIs(1));

  // A second run on the same data must not pay the gift again, which would make 320.
  Quit();
  StartAtHome();
  EXPECT_EQ(Profile().AccountBalance(), 170);
}

TEST_F(AdminMessageScenario, TheBalanceStaysInRangeAndAnUnmarkedMessageGivesNothing) {
  PrepareProfile(10, [](data::UserData& profile) { profile.SetAccountBalance(20); });
  Seed(
      R"({"messages": [{"type": "Coins", "data": "-50", "text": "Taken"}, {"type": "Coins", "data": "5", "text": "Lost"}]})");
  WaitForPopup("SimpleMessageNormal");
  // Set while the first popup is open, so that it strikes the marking of the second message. The
  // first gives 20 - 50 = -30, held at 0, and the 5 coins of the second must not follow, since a
  // gift needs its marking.
  Get<platform::Faults>().Set("/AdminMessage/MarkAsReceived", "envelope-4");
  Tap("ok");
  StartAtHome();
  EXPECT_EQ(Profile().AccountBalance(), 0);
}

TEST_F(AdminMessageScenario, AMessageTheServerWillNotMarkIsDroppedAndTheNextOneComes) {
  PrepareProfile(10, [](data::UserData& profile) { profile.SetAccountBalance(20); });
  Seed(R"({"messages": [{"type": "Coins", "data": "50", "text": "Taken elsewhere"},
                        {"type": "Text", "text": "Hello"}]})");
  // The first marking waits while another device of the player's takes the gift.
  Get<platform::Faults>().Set("/AdminMessage/MarkAsReceived", "slow");
  // Once the request is in the journal, the game already holds the message, and the row below can
  // get in ahead of the marking.
  WaitFor("the marking", [&] { return !Journal("/AdminMessage/MarkAsReceived").empty(); });
  server::Database(Folder.Path() / "server.db")
      .Execute(
          "INSERT INTO messages_received SELECT users.id, messages.id FROM users, messages "
          "WHERE messages.text = 'Taken elsewhere'");
  ReadMessage("Hello");
  StartAtHome();
  // Still 20 and not 70: the refused message pays nothing.
  EXPECT_EQ(Profile().AccountBalance(), 20);
  EXPECT_THAT(Journal("mark message as received, message id 1"), SizeIs(1));
}

TEST_F(AdminMessageScenario, ALevelBeyondTheMainLevelsUnlocksAnExpertOne) {
  // Once without a server, to learn how many main levels there are.
  Options.Launch.Backend = "off";
  PrepareProfile(10);
  StartAtHome();
  const int mainLevels = Get<data::LevelDesignData>().nbLevel;
  EXPECT_THAT(Game().TakeErrors(), Each(HasSubstr("offline")));
  Quit();
  Options.Launch.Backend = "";

  PrepareProfile(mainLevels + 4, [](data::UserData& profile) { profile.SetAccountBalance(20); });
  Seed(fmt::format(R"({{"messages": [{{"type": "Level", "data": "{}", "text": "Further on"}}]}})",
                   mainLevels + 8));
  ReadMessage("Further on");
  StartAtHome();
  // The profile counts one lower than the message, so level mainLevels + 8 is stored as mainLevels
  // + 7.
  EXPECT_EQ(Profile().HighestUnlockedLevel(), mainLevels + 7);
  EXPECT_EQ(Profile().LastPlayedMainLevel.Value(), mainLevels + 7);
}

class CrossPromoScenario : public ServerScenario {
 protected:
  // The copy throws if campaign.png is already in the folder. The start is in seconds, and the
  // braces of the JSON are doubled for fmt::format.
  void Prepare(int level, int start = 0) {
    PrepareProfile(level);
    // Some art of another game, as a campaign would bring.
    std::filesystem::copy_file(PackagedFolder() / "art/backgrounds/lagoon.png",
                               Folder.Path() / "campaign.png");
    Seed(fmt::format(
        R"({{"campaign": {{"id": 1, "picture": "campaign.png", "link": "https://example.com/other-game",
                          "start": {}, "end": 86400, "maxDisplays": 2, "closeDelay": 2}}}})",
        start));
  }
  void WaitForCampaign() {
    WaitFor("the campaign", [&] { return Shows("CrossPromoImage"); });
  }
};

TEST_F(CrossPromoScenario, ItCanBeClosedAfterAWhileAndShowsOnlySoOften) {
  Prepare(50);
  for (int display = 0; display < 2; ++display) {
    WaitForCampaign();
    // One second falls short of the closeDelay of 2, and 1 + 1.1 = 2.1 seconds is just past it.
    Wait(1s);
    EXPECT_FALSE(Shows("CrossPromoCloseButton"));
    Wait(1.1s);
    Inspect("cross-promotion");
    Tap("CrossPromoCloseButton");
    StartAtHome();
    EXPECT_FALSE(Shows("CrossPromoImage"));
    Quit();
  }
  // Two displays use up maxDisplays, so this third start must reach home with no campaign to
  // close.
  StartAtHome();
  EXPECT_THAT(Journal("open-url"), IsEmpty());
}

TEST_F(CrossPromoScenario, ACampaignWaitsForItsStartAndItsCloseButtonStaysOnScreen) {
  Prepare(50, 600);
  StartAtHome();
  Wait(3s);
  EXPECT_FALSE(Shows("CrossPromoImage"));
  // 11 minutes are 660 seconds, past the start at 600.
  Quit(11min);

  WaitForCampaign();
  Wait(2.1s);
  for (const Vec2i size : {Vec2i{960, 540}, Vec2i{540, 960}}) {
    Game().Resize(size);
    Wait(0.2s);
    const Rect close = Game().Element("CrossPromoCloseButton").Bounds;
    EXPECT_GE(close.Min.x, 0);
    EXPECT_GE(close.Min.y, 0);
    EXPECT_LE(close.Max.x, size.x);
    EXPECT_LE(close.Max.y, size.y);
    Inspect(fmt::format("cross-promotion-{}x{}", size.x, size.y));
  }
  Tap("CrossPromoCloseButton");
  StartAtHome();
}

TEST_F(CrossPromoScenario, ATapOpensTheLinkAndEndsTheCampaign) {
  Prepare(49);
  StartAtHome();
  // The first start, at 49, reaches home without a campaign; the next one, with 50 unlocked, must
  // show it.
  Profile().UnlockMainLevel(50);
  Quit();

  WaitForCampaign();
  Tap("CrossPromoImage");
  StartAtHome();
  EXPECT_THAT(Journal("https://example.com/other-game"), SizeIs(1));
  // Only one of the two displays is used, so it is the tap that keeps the campaign from coming
  // back.
  Quit();
  StartAtHome();
}

TEST_F(CrossPromoScenario, ADisplayCountsEvenIfThePlayerQuitsOverIt) {
  Prepare(50);
  for (int display = 0; display < 2; ++display) {
    WaitForCampaign();
    // Too short for the close button to appear, so the game quits with the campaign still open.
    Wait(0.5s);
    Quit();
  }
  StartAtHome();
}

}  // namespace
}  // namespace lorvane
