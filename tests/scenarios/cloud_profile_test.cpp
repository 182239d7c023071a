/*
 * Checks that a signed-in player's progress survives whatever happens to the cloud document or to
 * the files on the device. SetUp signs in and leaves each test at home, connected, at level 7,
 * with document_ naming the account's copy in the cloud. A test then edits or removes a file or
 * sets a fault, starts the game and compares the level in play with the saved profile, the
 * connected file and the document. Files are edited while the game is not running, and BuyUpTo or
 * a solved level prompts a new copy.
 */
#include "contracts/currency/purchase_report_stream.h"
#include "contracts/session/language_changed_stream.h"
#include "data/words/corpus.h"
#include "platform/cloud/cloud_auth.h"
#include "support/scenarios/board.h"
#include "support/scenarios/cloud.h"
#include "support/scenarios/scenario_test.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view LevelKey = data::UserData::HighestLevelKey;
constexpr std::string_view CoinsKey = data::UserData::CoinsKey;

// Starts at home, signed in, with level 7 on the device and in the cloud.
class CloudProfileScenario : public ScenarioTest {
 protected:
  void SetUp() override {
    PrepareProfile(7, [](data::UserData& profile) { profile.SetAuthenticationRewardGiven(true); });
    StartAtHome();
    SignInWith(*this, "google");
    WaitFor("the account's profile", [&] { return Profile().Connected(); });
    StartAtHome();
    // The document is named after the user's id, which can be read only once the sign-in is done.
    document_ =
        fmt::format("cloud/save-states/{}.json", Get<platform::ICloudAuth>().CurrentUser().value().UserId);
  }

  void SetLevelIn(const std::string& file, int level) {
    // Merges one key and leaves the rest of the file as it was. Callers quit first so that the
    // running game does not write over the change.
    WriteFile(file, ReadFile(file).Merge(Json::Object{{std::string(LevelKey), level}}));
  }
  void Remove(const std::string& file) { std::filesystem::remove(Folder.Path() / file); }
  void SetFault(std::string_view target, std::string_view mode) { Get<platform::Faults>().Set(target, mode); }
  std::int64_t Level() { return Profile().HighestUnlockedMainLevel.Value(); }

  // Like the store, it reports first and credits afterwards.
  void BuyUpTo(int coins) {
    // A copy taken at the very moment of the report would still hold the old balance. The tests
    // that look for the new coins in the document rely on it being taken after the credit.
    Get<contracts::IPurchaseReportStream>().OnNext({.ProductId = "coins", .LocalizedPrice = "0.99"});
    Profile().SetAccountBalance(coins);
    Wait(0.5s);
  }

  std::string document_;
};

TEST_F(CloudProfileScenario, WhicheverProfileIsAheadIsPlayedAndSaved) {
  // The order matters: the first round brings everything from 7 to 8, so the second needs 9 in the
  // connected file to put that one ahead.
  for (const auto& [file, level] : {std::pair(document_, 8), {"user-connected.json", 9}}) {
    Quit();
    SetLevelIn(file, level);
    StartAtHome();
    EXPECT_EQ(Level(), level) << file;
    EXPECT_EQ(SavedProfile()[LevelKey], level) << file;
    EXPECT_EQ(ReadFile("user-connected.json")[LevelKey], level) << file;
  }
}

TEST_F(CloudProfileScenario, WithBothTheDocumentAndTheConnectedFileLostTheDefaultFileGoesOn) {
  Quit();
  Remove(document_);
  Remove("user-connected.json");
  StartAtHome();
  EXPECT_EQ(Level(), 7);
  BuyUpTo(900);
  // The purchase has written the lost document anew, from the profile that was in play.
  EXPECT_EQ(ReadFile(document_)[LevelKey], 7);
}

// Another device may have taken the document further.
TEST_F(CloudProfileScenario, NothingIsCopiedOverADocumentThatCouldNotBeRead) {
  for (const bool hasConnectedFile : {false, true}) {
    SCOPED_TRACE(hasConnectedFile ? "with the connected file" : "without it");
    // Read afresh in each round, because the first one ends two levels higher, at 9 instead of 7.
    const int onDevice = static_cast<int>(Level());
    Quit();
    SetLevelIn(document_, onDevice + 2);
    if (!hasConnectedFile) Remove("user-connected.json");
    const Json unread = ReadFile(document_);
    SetFault("cloud/read", "fail");
    StartAtHome();
    EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("Cannot retrieve login data")));
    EXPECT_EQ(Level(), onDevice);
    BuyUpTo(900);
    // The purchase is saved on the device, but the document stays exactly as it was, with its
    // higher level, until it can be read again.
    EXPECT_EQ(ReadFile(document_), unread);
    EXPECT_EQ(SavedProfile()[CoinsKey], 900);

    Quit();
    SetFault("cloud/read", "off");
    StartAtHome();
    EXPECT_EQ(Level(), onDevice + 2);
    EXPECT_TRUE(Profile().Connected());
  }
}

TEST_F(CloudProfileScenario, AFailedCopyStopsNeitherTheFileNorTheNextCopy) {
  SetFault("cloud/write", "fail");
  BuyUpTo(900);
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("Cannot flush")));
  EXPECT_NE(ReadFile(document_)[CoinsKey], 900);

  SetFault("cloud/write", "off");
  // This copy has to carry the whole balance, including what the failed one did not deliver.
  BuyUpTo(1500);
  EXPECT_EQ(SavedProfile()[CoinsKey], 1500);
  EXPECT_EQ(ReadFile(document_)[CoinsKey], 1500);

  EnterLevel(*this);
  SolveLevel(*this);
  Wait(0.5s);
  EXPECT_EQ(ReadFile(document_)[LevelKey], 8);
}

TEST_F(CloudProfileScenario, ANewLanguageWaitsForTheCopyAndSurvivesItsFailure) {
  SetFault("cloud/write", "hang");
  Get<contracts::ILanguageChangedStream>().AskChange(data::Language::Fr);
  Wait(2s);
  EXPECT_EQ(Get<data::ICorpus>().Language(), data::Language::En);

  // The pending copy now ends in failure, which must release the language change instead of
  // cancelling it.
  SetFault("cloud/write", "fail");
  WaitFor("the restart", [&] { return Game().SceneName() == "StartUp"; });
  StartAtHome();
  EXPECT_EQ(Get<data::ICorpus>().Language(), data::Language::Fr);
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("Cannot flush")));
}

// Whatever went wrong with the cloud, the game played on from one of the device's two files. Its progress
// must be there when the cloud is back.
TEST_F(CloudProfileScenario, ProgressMadeWhileTheCloudWasAwayOutlivesItsReturn) {
  const auto unavailable = [&] { RestartWithCloud<UnavailableCloud>(*this); };
  const auto unread = [&] {
    // Without the connected file and with the document unreadable, the game has to go on from the
    // default file.
    Quit();
    Remove("user-connected.json");
    SetFault("cloud/read", "fail");
  };
  for (const auto& [label, fault] :
       {std::pair<const char*, Callback<void()>>("unavailable", unavailable), {"unread", unread}}) {
    SCOPED_TRACE(label);
    const std::int64_t before = Level();
    fault();
    StartAtHome();
    EXPECT_FALSE(Game().TakeErrors().empty());
    EXPECT_FALSE(Profile().Connected());
    EnterLevel(*this);
    SolveLevel(*this);
    Wait(0.5s);
    Quit();

    StartAtHome();
    EXPECT_TRUE(Profile().Connected());
    // The level solved while disconnected must be the one that wins here. From 7 it gives 8, and
    // the level solved below, now connected, brings the document to 9.
    EXPECT_EQ(Level(), before + 1);
    EXPECT_EQ(SavedProfile()[LevelKey], before + 1);
    EXPECT_EQ(ReadFile("user-connected.json")[LevelKey], before + 1);
    EnterLevel(*this);
    SolveLevel(*this);
    Wait(0.5s);
    EXPECT_EQ(ReadFile(document_)[LevelKey], before + 2);
  }
}

TEST_F(CloudProfileScenario, ACloudThatNeverAnswersHoldsTheLoadingScreenOnlyAWhile) {
  RestartWithCloud<SilentCloud>(*this);
  // The limit of ten seconds is the point of the test: home must be reached although no answer
  // ever comes.
  WaitFor("home", [&] { return Game().View() == ViewEntityId::Home; }, 10s);
  EXPECT_FALSE(Profile().Connected());
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("did not answer")));

  Quit();
  SetFault("cloud/read", "hang");
  WaitFor("home", [&] { return Game().View() == ViewEntityId::Home; }, 10s);
  EXPECT_EQ(Level(), 7);
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("Cannot retrieve login data")));
}

}  // namespace
}  // namespace lorvane
