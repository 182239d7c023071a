/*
 * Plays the shop as a player does, by taps on the running game, and then compares the balance with
 * the saved profile, the store's file and the journal. Most tests prepare a profile, buy through
 * the card and the store's sheet, close the thanks and count coins from a start of 200. Faults set
 * on the store or the files, and restarts between two launches, show that a sale is credited once
 * and that a failed one costs nothing. One test runs the real program in a child process over
 * pipes and kills it at random moments; the game in the test then opens the same folder and does
 * the sums.
 */
#include <csignal>
#include <random>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/dates/chrono.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/catalogue/shop_settings.h"
#include "economy/offers/stop_ads_service.h"
#include "economy/shop/product_cards.h"
#include "economy/shop/shop_controller.h"
#include "engine/assets/pictures.h"
#include "engine/core/packaged.h"
#include "platform/faults.h"
#include "presentation/kit/kit.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Winning the level before this one brings the piggy bank. Tests that need it already unlocked
// start five levels later and set its timestamp themselves.
constexpr int PiggyBankLevel = 27;
constexpr std::string_view ProfileFile = "user-defaults.json";
// The store's own record, apart from the profile: `unconfirmed` lists sales the game has not
// confirmed yet, and `sales_made` counts them all.
constexpr std::string_view StoreFile = "store.json";

// The driver program, fed a whole script at once. It can be killed at any moment, as a crash would.
class DriverProcess {
 public:
  // Starts the program on the given folder and clock, hands it every command and closes its input.
  // Nothing can be sent afterwards; the answers are collected by ReadUntil and Kill.
  DriverProcess(const std::filesystem::path& data, const DateTime& now, const std::string& script) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
    const std::string program = (PackagedFolder() / "../../bin/lorvane-driver").string();
    std::vector<std::string> arguments{program, "--data", data.string(), "--now", now.ToString()};
    // Made before the fork: the child may only make system calls until it runs the program.
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must neither change nor move
    // before execv.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // execv finds the end of the list by this null.
    argv.push_back(nullptr);
    process_ = fork();
    if (process_ == 0) {
      // The program takes its commands from standard input and answers on standard output, so the
      // pipes are put in their place.
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDERR_FILENO);
      // While the child held a copy of this end, its own input would never come to an end.
      close(input[1]);
      close(output[0]);
      execv(argv[0], argv.data());
      // Reached when execv fails. _exit leaves without flushing the test's copied buffers or
      // running its exit handlers; the parent just sees the answers end.
      _exit(127);
    }
    // The parent lets go of the child's ends. A pipe ends once nobody holds its writing side, so
    // with output[1] still open here, reading after the child's death would block for ever.
    close(input[0]);
    close(output[1]);
    answerPipe_ = output[0];
    // The script is far smaller than a pipe holds.
    if (write(input[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
      throw std::runtime_error("the script was not written");
    }
    // Tells the program that no command follows the last one.
    close(input[1]);
  }
  // The order matters: Kill still reads the remaining answers from the pipe that is closed next.
  ~DriverProcess() {
    Kill();
    close(answerPipe_);
  }
  // A copy would kill the same process and close the same descriptor a second time.
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Reads answers until the program ends or the time is up. False if the program is still running.
  bool ReadUntil(std::chrono::steady_clock::time_point deadline) {
    while (true) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // The time left is worked out anew on each turn, as answers arrive in between. Less than a
      // millisecond rounds down to zero and counts as up.
      if (left.count() <= 0) return false;
      pollfd waiting{answerPipe_, POLLIN, 0};
      // Zero is a timeout and a negative value an error such as an interrupting signal; both go
      // back to the check of the deadline.
      if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
      // poll also wakes when the other side hangs up. The read then yields nothing, which is how
      // the program's end is noticed.
      if (!ReadSome()) return true;
    }
  }
  // Answers written before the end still count.
  void Kill() {
    // Makes a second call harmless, as when the destructor follows an explicit Kill. It also keeps
    // 0 away from kill(), which would signal the test's whole process group.
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    // Waits until the process is really gone, so that it no longer writes to the folder when the
    // next game opens it.
    waitpid(process_, nullptr, 0);
    process_ = 0;
    // Ends by itself, because the dead process no longer holds the writing side.
    while (ReadSome()) {
    }
  }
  const std::vector<Json>& Answers() const { return answers_; }
  const std::vector<std::chrono::steady_clock::time_point>& AnswerTimes() const { return answerTimes_; }

 private:
  // Blocks until there is something to read, so it is called after poll has reported the pipe or
  // after the process has died. False means the end of the answers.
  bool ReadSome() {
    char buffer[4096];
    const ssize_t count = read(answerPipe_, buffer, sizeof buffer);
    if (count <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(count));
    // A read may stop in the middle of a line. Two lines and a half give two answers, and the half
    // stays in pending_ until its newline comes.
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
      answerTimes_.push_back(std::chrono::steady_clock::now());
      // A line that does not parse still takes its place, as a default Json, so that answer n
      // belongs to command n.
      answers_.push_back(Json::TryParse(pending_.substr(0, end)).value_or(Json()));
    }
    return true;
  }

  // Zero once there is nothing left to kill.
  pid_t process_ = 0;
  int answerPipe_ = -1;
  std::string pending_;
  std::vector<Json> answers_;
  // When each answer was read, at the same index as in answers_.
  std::vector<std::chrono::steady_clock::time_point> answerTimes_;
};

// Steps shared by the shop's tests. The expected balances build on the 200 coins of the prepared
// profile: one small pack makes 450.
class ShopScenario : public ScenarioTest {
 protected:
  // Makes a part of the platform, such as "store" or "files", misbehave in the given way until it
  // is set to "off".
  void Fault(std::string_view target, std::string_view mode) { Get<platform::Faults>().Set(target, mode); }
  // The balance the running game holds. SavedProfile() tells what has reached the file, which can
  // lag behind.
  std::int64_t Coins() { return Profile().AccountBalance(); }
  std::size_t Unconfirmed() const { return ReadFile(StoreFile)["unconfirmed"].Size(); }

  void StartInShop(const Edit& edit = {}) {
    PrepareProfile(5, edit);
    StartAtHome();
    OpenShop();
  }
  void OpenShop() {
    Tap("face/coins");
    WaitForView(ViewEntityId::Shop);
  }
  // The first tap is on the card's button, the second on the store's sheet. It does not wait for
  // the outcome, so that a test can step in between payment and credit.
  void Buy(std::string_view button) {
    Tap(button);
    Tap("pay");
  }
  // Closes the thanks without waiting for what comes after, since that differs: the shop, home or
  // a board.
  void AcceptThanks(std::string_view picture) {
    WaitForPopup("ShopPurchaseCompleted");
    Wait(2s);
    Inspect(picture);
    Tap("card/continue");
  }
  // Usable in the shop alone, as it waits to be back there after closing the message.
  std::string ReadMessage() {
    WaitForPopup("SimpleMessageNormal");
    const std::string message = TextOf("message");
    Back();
    WaitForView(ViewEntityId::Shop);
    return message;
  }
  // Ads and the daily bonus are put out of the way, so that nothing comes between home and the
  // board. The test's own edit runs last and can overrule both.
  void StartLevel(int level, const Edit& edit = {}) {
    PrepareProfile(level, [&](data::UserData& profile) {
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetLastDailyBonusDisplayDate(data::Chrono::ToHours(Options.Now));
      if (edit) edit(profile);
    });
    StartAtHome();
    Tap("main/play");
  }
};

TEST_F(ShopScenario, APackIsCreditedAtOnceAndReported) {
  StartInShop();
  Inspect("shop");
  EXPECT_FALSE(Shows("cans_5")) << "cans are not unlocked yet";
  Tap("coins_250/buy");
  Wait(0.2s);
  Inspect("shop_sheet");
  EXPECT_EQ(TextOf("item/price"), "$0.99");
  Tap("pay");
  AcceptThanks("shop_thanks_coins");
  // Read from the file, so the credit is saved and not merely shown: 200 + 250.
  EXPECT_EQ(SavedProfile()[data::UserData::CoinsKey], Json(450));
  EXPECT_THAT(Journal("Coins250"), Not(IsEmpty()));

  Buy("bundle_sprout/buy");
  AcceptThanks("shop_thanks_bundle");
  WaitForView(ViewEntityId::Shop);
  // After a purchase the way back leads straight home, without the video that is offered to those
  // who leave empty-handed.
  Back();
  WaitForView(ViewEntityId::Home);
  // The bundle adds 900 coins to the 450.
  EXPECT_EQ(Coins(), 1350);
}

// A debit counts down at once; a payment that cannot be made takes nothing and opens the shop; a credit
// flies to its counter, which waits for the first coin to land; and it all survives a restart.
TEST_F(ShopScenario, TheWalletCountsAsCoinsGoAndComeAndSendsAPlayerShortOfCoinsToTheShop) {
  // A hint costs 25 coins, so 30 pay for one and leave 5, too few for the second.
  StartLevel(17, [](data::UserData& profile) { profile.SetAccountBalance(30); });
  WaitForView(ViewEntityId::Game);
  Wait(1s);
  EXPECT_EQ(TextOf("face/coins"), "30");
  Tap("area/hint");
  Wait(0.1s);
  // A tenth of a second in, the counter is on its way from 30 to 5; the exact number is left open.
  EXPECT_LT(std::stoi(TextOf("face/coins")), 30);
  Wait(1s);
  EXPECT_EQ(TextOf("face/coins"), "5");

  Tap("area/hint");
  WaitForView(ViewEntityId::Shop);
  EXPECT_EQ(Coins(), 5);

  Buy("coins_250/buy");
  WaitForPopup("ShopPurchaseCompleted");
  std::vector<std::pair<Seconds, int>> shown;
  // Takes a sample in each frame for six seconds, skipping frames in which the counter is not
  // there.
  for (Seconds time{}; time < 6s; time += driver::Driver::FrameTime) {
    if (const auto counter = Game().Find("counter/value")) shown.emplace_back(time, std::stoi(counter->Text));
    Wait(driver::Driver::FrameTime);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().second, 5);
  EXPECT_EQ(shown.back().second, 255);
  // Compared by value alone: the counter may stand still but never goes back.
  EXPECT_TRUE(std::ranges::is_sorted(shown, {}, &std::pair<Seconds, int>::second));
  // The first sample above 5 marks the landing of the first coin, which must take more than half a
  // second.
  const auto firstLanding = std::ranges::find_if(shown, [](const auto& sample) { return sample.second > 5; });
  EXPECT_GT(firstLanding->first, 0.5s) << "the counter ran ahead of the coins";
  Tap("card/continue");

  Quit();
  StartAtHome();
  EXPECT_EQ(Coins(), 255);
  EXPECT_EQ(TextOf("face/coins"), "255");
}

// The shop does not place these two, but they are ready for it: they must look like the others.
TEST_F(ShopScenario, TheLimitedOfferAndRestoreCardsFitTheShelves) {
  StartInShop();
  // The parent of a card the shop has placed is the shelf itself, so the two extra cards get the
  // same layout as their neighbours.
  SceneObject& shelves = *Game().Find("coins_250")->Object->Parent();
  const presentation::Kit kit(Get<Pictures>(), shelves);
  const auto& bundle = Get<economy::ShopConfiguration>().Bundles.front();
  std::vector<const economy::ProductBase*> sold;
  // Kept by name until the end of the test: a temporary would be gone before the cards are tapped.
  const Subscription selling =
      kit.Template("limited", economy::BuildLimitedOfferCard)(shelves)
          .Init(bundle, Get<economy::ShopSettings>())
          .Subscribe([&](const economy::ProductBase* product) { sold.push_back(product); });
  int restores = 0;
  const Subscription restoring =
      kit.Template("restore", economy::BuildRestoreCard)(shelves).Init().Subscribe([&] { ++restores; });
  // The pointer goes over the shelves first, as the wheel scrolls what lies beneath it. Negative
  // steps move towards the end, where the new cards are.
  Game().Move({270, 500});
  Game().Wheel(-60);
  Wait(0.5s);
  Inspect("shop_limited_and_restore");
  // Cards are named after their product.
  EXPECT_EQ(TextOf("bundle_sprout[2]/buy"), "$3.99");
  // The bundle's own card on the shelf has the same name, so the index picks the second, which is
  // the limited one.
  Tap("bundle_sprout[2]/buy");
  Tap("restore/restore");
  EXPECT_THAT(sold, testing::ElementsAre(&bundle));
  EXPECT_EQ(restores, 1);
}

// The store's sheet takes over at once, so a second tap on another card in the next frame reaches nothing.
TEST_F(ShopScenario, TapsOnTwoCardsAtOnceBuyOnlyTheFirst) {
  StartInShop();
  Game().Tap("coins_250/buy");
  EXPECT_FALSE(Game().Element("coins_825/buy").Tappable);
  Tap("pay");
  AcceptThanks("shop_thanks_first_of_two");
  Wait(1s);
  // The journal holds one purchase, and the balance agrees: 200 + 250, with nothing of the larger
  // pack.
  EXPECT_EQ(Journal("\"buy\"").size(), 1);
  EXPECT_EQ(Coins(), 450);
}

TEST_F(ShopScenario, RemovingAdsTakesTheirCardAwayAndIsNotRestoredAtEachStart) {
  Options.Launch.Locale = "de";
  StartInShop([](data::UserData& profile) { profile.SetWateringCanUnlocked(true); });
  Inspect("shop_de");
  Game().Move({270, 500});
  Game().Wheel(-40);
  Wait(1s);
  Inspect("shop_de_end");
  EXPECT_TRUE(Shows("cans_5"));
  Game().Wheel(40);
  Wait(1s);
  // Asked of the service directly, which spares the test the interstitials that would bring this
  // popup in play.
  Get<economy::StopAdsService>().DisplayStopAdsPopup();
  WaitForPopup("ShopStopAds");
  Wait(0.5s);
  Inspect("shop_stop_ads_de");
  Buy("card/buy");
  AcceptThanks("shop_thanks_stop_ads_de");
  WaitForView(ViewEntityId::Shop);
  // Once ads are removed, the shelf no longer sells their removal.
  EXPECT_FALSE(Shows("stop_ads/buy"));

  Quit();
  StartAtHome();
  EXPECT_TRUE(Profile().ADRemovalEnabled.Value());
}

TEST_F(ShopScenario, APurchaseThatFailsSaysWhyAndCreditsNothing) {
  StartInShop();
  Tap("coins_250/buy");
  Tap("cancel");
  EXPECT_THAT(ReadMessage(), HasSubstr("cancelled"));
  // The first element names its type, from which the loop deduces that of the second. Under both
  // faults the message follows the tap on the card, with no sheet to pay in.
  for (const auto& [fault, message] :
       {std::pair{"bad-signature", "verify"}, {"declined", "not be completed"}}) {
    Fault("store", fault);
    Tap("coins_250/buy");
    EXPECT_THAT(ReadMessage(), HasSubstr(message));
  }
  // One error for each attempt: the cancelled one, the bad signature and the declined one.
  EXPECT_EQ(Game().TakeErrors().size(), 3);
  EXPECT_EQ(Coins(), 200);
}

TEST_F(ShopScenario, ADeferredPurchaseBlocksItsProductAndArrivesAtTheNextStart) {
  StartInShop();
  Fault("store", "deferred");
  Buy("coins_250/buy");
  EXPECT_THAT(ReadMessage(), HasSubstr("approval"));
  // The product is still waiting for approval, so a second attempt is refused with a message, and
  // the error names the pending purchase.
  Tap("coins_250/buy");
  ReadMessage();
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("ExistingPurchasePending")));
  EXPECT_EQ(Coins(), 200);

  Quit();
  // The next launch happens in here. The approved purchase brings its thanks before anything is
  // tapped, so they are closed before StartAtHome.
  AcceptThanks("shop_thanks_restored");
  StartAtHome();
  EXPECT_EQ(Coins(), 450);
}

TEST_F(ShopScenario, AnEmptyShopFillsWhenTheStoreComesUp) {
  PrepareProfile(5);
  // Set before home is reached, so that the store's first connection fails and the shelves have
  // nothing to sell.
  Fault("store", "offline");
  StartAtHome();
  OpenShop();
  EXPECT_FALSE(Shows("coins_250/buy"));
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("OnInitializeFailed")));
  Fault("store", "off");
  // Nothing is tapped and the shop stays open: the game tries the store again by itself within
  // this time, and the cards appear.
  Wait(5.1s);
  EXPECT_TRUE(Shows("coins_250/buy"));
}

// A kill leaves the two files as they stand. Within a frame the store writes before the profile does.
TEST_F(ShopScenario, APurchaseIsPaidExactlyOnceWheneverTheProcessDies) {
  StartInShop();
  Buy("coins_250/buy");
  std::vector<std::pair<Json, Json>> leftovers;
  // Records the profile it is given with the store's file as it is now. A pair equal to the last
  // is dropped, so frames that write nothing add nothing.
  const auto keep = [&](const Json& profile) {
    const std::pair files{profile, ReadFile(StoreFile)};
    if (leftovers.empty() || leftovers.back() != files) leftovers.push_back(files);
  };
  for (int frame = 0; frame < 10; ++frame) {
    const Json profileBefore = SavedProfile();
    keep(profileBefore);
    Wait(driver::Driver::FrameTime);
    // The old profile with the new store: what a kill would leave between the two writes of this
    // frame. The next turn records the state after both.
    keep(profileBefore);
  }
  ASSERT_GE(leftovers.size(), 4) << "paid, credited, confirmed, forgotten";
  // The id of a credited transaction is kept while the store may still deliver it, and is dropped
  // once the sale is confirmed.
  EXPECT_THAT(Profile().CreditedTransactionIds(), IsEmpty());

  for (const auto& [profile, store] : leftovers) {
    // The game must quit before its files are replaced, or it could write over them. The next
    // launch then starts from the pair, as after a kill.
    Quit();
    WriteFile(ProfileFile, profile);
    WriteFile(StoreFile, store);
    WaitFor("home", [&] { return Game().View() == ViewEntityId::Home; });
    Wait(0.5s);
    // Each pair leads to the same sum. A profile with 200 coins and an open sale is credited at
    // launch; one that already has 450 must not be paid for it again.
    EXPECT_EQ(SavedProfile()[data::UserData::CoinsKey], Json(450)) << store.Dump();
    EXPECT_EQ(Unconfirmed(), 0);
  }
}

// Each round leaves the shop for a video's coins, then buys coins, in the real program, killed at a random
// moment. The next launch must hold exactly what the store sold, and each video's coins at most once: they
// are lost if the game dies before its thanks are closed. LORVANE_SWEEP_SCALE makes that many times more
// rounds, and LORVANE_SWEEP_SEED chooses other moments.
TEST_F(ShopScenario, AKilledGameNeitherLosesNorRepeatsAPurchaseOrAReward) {
  // A long run would otherwise watch all of a day's videos.
  PrepareProfile(5, [&](data::UserData& profile) {
    // The refresh is marked as done for now, so that the game does not put the day's usual number
    // in place of the million.
    profile.SetLastRewardedVideoRefreshDate(data::Chrono::ToHours(Options.Now));
    profile.SetRemainingRewardedVideoCount(1'000'000);
  });
  const std::vector<std::string> script{"wait 2",   "tap face/coins", "wait 1",   "back",
                                        "wait 1",   "tap watch",      "wait 6",   "tap card/continue",
                                        "wait 3",   "tap face/coins", "wait 1",   "tap coins_250/buy",
                                        "wait 0.3", "tap pay",        "wait 2.5", "tap card/continue",
                                        "wait 1"};
  // The coins are paid as the thanks for the video close, a frame after the tap.
  constexpr std::size_t VideoAsked = 5;
  // Indexes into the script: 5 is `tap watch` and 8 the `wait 3` after its thanks are closed. With
  // nine answers or more that wait is over and the coins must be there; with six to eight they may
  // or may not be.
  constexpr std::size_t VideoPaid = 8;
  std::string lines;
  for (const std::string& line : script) lines += line + "\n";

  const int seed = FromEnvironment("LORVANE_SWEEP_SEED");
  // A seed repeats the choice of steps and fractions. The moments still vary a little, since the
  // steps are timed anew in each run.
  std::mt19937 random(seed);
  // Each kill lands within a random step of the script, timed by a first run that is not killed.
  std::vector<std::chrono::steady_clock::duration> steps;
  int videosSurelyPaid = 0;
  int videosPerhapsPaid = 0;
  const int rounds = 20 * FromEnvironment("LORVANE_SWEEP_SCALE");
  for (int round = 0; round < rounds; ++round) {
    // The test's own game lets go of the folder before the program opens it.
    CloseGame();
    const auto start = std::chrono::steady_clock::now();
    DriverProcess game(Folder.Path(), Options.Now, lines);
    std::chrono::steady_clock::duration killedAfter{};
    if (round == 0) {
      ASSERT_TRUE(game.ReadUntil(start + 120s)) << "the script takes too long";
      // Time from the launch to each answer, which later rounds use as a timetable.
      for (const auto answered : game.AnswerTimes()) steps.push_back(answered - start);
      // Must hold before going on, as the timetable is indexed by command.
      ASSERT_EQ(game.Answers().size(), script.size());
      for (std::size_t step = 0; step < script.size(); ++step) {
        EXPECT_TRUE(game.Answers()[step]["ok"].Or<bool>(false))
            << script[step] << game.Answers()[step].Dump();
      }
    } else {
      // Steps are drawn with equal chance whatever their length, so a tap that takes milliseconds
      // is hit as often as a wait of six seconds. Step 0 is left out, having no answer before it.
      const std::size_t step = std::uniform_int_distribution<std::size_t>(1, steps.size() - 1)(random);
      const double within = std::uniform_real_distribution<double>(0, 1)(random);
      // If answer 12 came after 17.0 s and answer 13 after 17.2 s, step 13 with a fraction of 0.5
      // is killed at 17.1 s.
      killedAfter = steps[step - 1] + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          (steps[step] - steps[step - 1]) * within);
      // The result does not matter: a faster run may have ended by now, and Kill copes with both.
      game.ReadUntil(start + killedAfter);
      game.Kill();
    }
    // Includes the answers that Kill found in the pipe, so it counts all that the program had done
    // and reported.
    const std::size_t answered = game.Answers().size();
    if (answered > VideoAsked) ++videosPerhapsPaid;
    if (answered > VideoPaid) ++videosSurelyPaid;

    // What was sold and not yet confirmed comes at this launch.
    WaitFor("home", [&] {
      const auto popups = Game().Popups();
      const auto button = Game().Find("card/continue");
      // A restored purchase puts its thanks over home; they are closed as soon as the button can
      // be tapped, as often as they come.
      if (!popups.empty() && popups.back() == "ShopPurchaseCompleted" && button && button->Tappable) {
        Game().Tap("card/continue");
      }
      Wait(0.2s);
      return Game().View() == ViewEntityId::Home && Game().Popups().empty();
    });
    Wait(1s);
    const std::int64_t sold = ReadFile(StoreFile)["sales_made"].Or<std::int64_t>(0);
    // Whatever the store's sales do not explain must come from videos. With 725 coins and two
    // sales, 725 - 200 - 500 leaves 25, one video.
    const std::int64_t videoCoins = Coins() - 200 - 250 * sold;
    const std::string when =
        fmt::format("LORVANE_SWEEP_SEED={}, round {}, killed after {} ms, {} answers", seed, round,
                    std::chrono::duration_cast<std::chrono::milliseconds>(killedAfter).count(), answered);
    // A pack is itself a multiple of 25, so a lost or repeated one passes here and is caught by
    // the bounds below. Those are at most one video apart, as both counts start each round equal.
    EXPECT_EQ(videoCoins % 25, 0) << when;
    EXPECT_GE(videoCoins, 25 * videosSurelyPaid) << when;
    EXPECT_LE(videoCoins, 25 * videosPerhapsPaid) << when;
    EXPECT_EQ(Unconfirmed(), 0) << when;
    // Count what this launch pays, and start the next round from what it knows.
    videosSurelyPaid = videosPerhapsPaid = static_cast<int>(videoCoins / 25);
  }
}

TEST_F(ShopScenario, APurchaseStaysWithTheStoreWhileItCannotBeSaved) {
  StartInShop();
  Buy("coins_250/buy");
  // Comes between the payment and the saving of its credit.
  Fault("files", "full");
  Wait(1s);
  // The game confirms a sale after it has saved the coins. As the save fails, the store keeps the
  // sale and delivers it again at the next launch.
  EXPECT_THAT(Journal("\"confirm\""), IsEmpty());
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));

  Quit();
  WaitForPopup("ShopPurchaseCompleted");
  EXPECT_EQ(Coins(), 450);
}

TEST_F(ShopScenario, LeavingEmptyHandedOffersCoinsForAVideo) {
  // Nothing is bought in this visit, which is what brings the offer on the way out.
  StartInShop();
  Back();
  WaitForPopup("ShopPostShop");
  Wait(0.5s);
  EXPECT_EQ(TextOf("amount"), "+25");
  Inspect("shop_post_shop");
  Tap("watch");
  WatchVideo(*this);
  Tap("card/continue");
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Coins(), 225);
}

TEST_F(ShopScenario, TheTwentiethLevelBringsAnOffer) {
  // With 19 games counted, winning this one makes twenty.
  StartLevel(5, [](data::UserData& profile) { profile.SetGameCountSinceSpecialOffer(19); });
  WaitForView(ViewEntityId::Game);
  SolveLevel(*this);
  WaitForPopup("ShopSpecialOffer");
  Wait(0.5s);
  Inspect("shop_special_offer");
  // The count starts again when the offer is shown, before it is accepted or turned down.
  EXPECT_EQ(Profile().GameCountSinceSpecialOffer(), 0);
  Buy("card/buy");
  AcceptThanks("shop_thanks_offer");
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Profile().Item2Balance(), 5);
}

TEST_F(ShopScenario, TheStopAdsOfferFollowsEveryThirdInterstitialUnlessASpecialOfferIsNear) {
  SetRemoteConfig({{"ad_ad_removal_frequency_after_interstitial", 3}});
  PrepareProfile(15);
  StartAtHome();
  std::vector<int> offeredBefore;
  for (int board = 1; board <= 10; ++board) {
    // WinALevel answers the popups met on the way, those before its board included. Board n is
    // reached after n interstitials, so boards 3, 6 and 9 follow an offer.
    if (std::ranges::count(WinALevel(*this), "ShopStopAds") > 0) offeredBefore.push_back(board);
  }
  GetToABoard(*this);
  // Going from home to the first board shows one too.
  EXPECT_THAT(offeredBefore, testing::ElementsAre(3, 6, 9));
  // The eleventh board came after the eleventh interstitial: the offers do not reset this count.
  EXPECT_EQ(Profile().CountForADRemovalPopup(), 11);

  Quit();
  PrepareProfile(40, [](data::UserData& profile) {
    // The next interstitial is the third, but the special offer is one win away. The stop-ads
    // offer gives way and its count returns to 0; the special offer then comes before the
    // following board.
    profile.SetCountForADRemovalPopup(2);
    profile.SetGameCountSinceSpecialOffer(19);
  });
  StartAtHome();
  EXPECT_THAT(WinALevel(*this), Not(Contains("ShopStopAds")));
  EXPECT_EQ(Profile().CountForADRemovalPopup(), 0);
  EXPECT_THAT(WinALevel(*this), Contains("ShopSpecialOffer"));
}

// One chance in the number of offers plus one.
TEST_F(ShopScenario, TheTwentiethLevelSometimesOffersCansInstead) {
  // Fixed seeds make each run draw the same offers. Eight are enough for both kinds to turn up,
  // and a set ignores how often.
  std::set<std::string> offers;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    CloseGame();
    Options.Seed = seed;
    StartLevel(41, [](data::UserData& profile) {
      profile.SetWateringCanUnlocked(true);
      profile.SetWateringCanTutoDone(true);
      profile.SetGameCountSinceSpecialOffer(19);
    });
    WaitForView(ViewEntityId::Game);
    SolveLevel(*this);
    WaitFor("an offer", [&] {
      Wait(0.1s);
      const auto popups = Game().Popups();
      return !popups.empty() && popups.back().starts_with("Shop");
    });
    offers.insert(Game().Popups().back());
    EXPECT_EQ(Profile().GameCountSinceSpecialOffer(), 0);
  }
  EXPECT_THAT(offers, testing::UnorderedElementsAre("ShopSpecialOffer", "ShopWateringCanBuyPopupEntity"));
}

// Starts a level with the watering cans unlocked, their tutorial done and the supply drained, so
// that the offer of cans stands before the board.
class DrainedCansScenario : public ShopScenario {
 protected:
  void SetUp() override {
    StartLevel(41, [](data::UserData& profile) {
      profile.SetWateringCanUnlocked(true);
      profile.SetWateringCanTutoDone(true);
      profile.SetWateringCanDrained(true);
    });
  }
};

TEST_F(DrainedCansScenario, TheLevelStartsOnceAPackIsBought) {
  WaitForPopup("ShopWateringCanBuyPopupEntity");
  Wait(0.5s);
  Inspect("shop_watering_cans");
  Buy("cans_18/buy");
  WaitForPopup("ShopPurchaseCompleted");
  Wait(1s);
  EXPECT_EQ(Profile().Item5Balance(), 18) << "no can is used behind the popup";
  AcceptThanks("shop_thanks_cans");
  WaitForView(ViewEntityId::Game);
}

TEST_F(DrainedCansScenario, TheLevelStartsWhenAnotherProductClosesThePopup) {
  WaitForPopup("ShopWateringCanBuyPopupEntity");
  // Bought past the popup, through the controller, to see that a product other than cans also lets
  // the level begin.
  Get<economy::ShopController>().Purchase(Get<economy::ShopConfiguration>().Products.front());
  Tap("pay");
  AcceptThanks("shop_thanks_on_board");
  WaitForView(ViewEntityId::Game);
  EXPECT_FALSE(Profile().WateringCanDrained());
}

TEST_F(ShopScenario, ThePiggyBankUnlocksGrowsAndIsSoldOnce) {
  // One level short of the unlocking, which the win then brings.
  StartLevel(PiggyBankLevel - 1);
  WaitForView(ViewEntityId::Game);
  SolveLevel(*this);
  WaitForPopup("ShopPiggyBank");
  Wait(0.5s);
  Inspect("piggy_bank_unlocked");
  Tap("card/close");
  WaitForView(ViewEntityId::Game);
  Inspect("piggy_bank_on_board");
  SolveLevel(*this);
  WaitFor("the gain", [&] { return Shows("news/gain"); });
  Wait(0.5s);
  Inspect("piggy_bank_gain");

  Quit(1h);
  StartAtHome();
  Wait(0.6s);
  Inspect("piggy_bank_at_home");
  EXPECT_EQ(TextOf("open/amount/value"), "450/900");
  const std::int64_t before = Coins();
  Tap("piggy_bank/open");
  Buy("card/buy");
  AcceptThanks("shop_thanks_piggy_bank");
  // The sale pays what the bank had gathered, 450, and not the 900 it can hold.
  EXPECT_EQ(Coins(), before + 450);

  EnterLevel(*this);
  SolveLevel(*this);
  WaitFor("the end of the level", [&] { return Game().View() == ViewEntityId::EndOfGame; });
  Wait(3s);
  // Sold once and for all: another win neither brings the bank back nor puts coins in it.
  EXPECT_FALSE(Shows("piggy_bank/open"));
  EXPECT_EQ(Profile().PiggyBankCurrentAmount.Value(), 0);
}

TEST_F(ShopScenario, AFullPiggyBankSaysSoAndGlows) {
  PrepareProfile(PiggyBankLevel + 5, [&](data::UserData& profile) {
    profile.PiggyBankCurrentAmount.SetValue(900);
    // Unlocked a minute ago, so the bank is full but its time has not run out.
    profile.SetPiggyBankUnlockTimestamp(data::Chrono::ToSeconds(Options.Now) - 60);
  });
  StartAtHome();
  Tap("piggy_bank/open");
  WaitForPopup("ShopPiggyBank");
  Wait(1s);
  Inspect("piggy_bank_full");
  EXPECT_TRUE(Shows("full/shine"));
  EXPECT_EQ(TextOf("title"), "It’s full!");
}

TEST_F(ShopScenario, AnUnsoldPiggyBankGoesWhenItsTimeIsUp) {
  PrepareProfile(PiggyBankLevel + 5, [&](data::UserData& profile) {
    profile.PiggyBankCurrentAmount.SetValue(450);
    profile.SetPiggyBankUnlockTimestamp(data::Chrono::ToSeconds(Options.Now) - 60);
    // No daily bonus over home when the player comes back.
    profile.SetLastDailyBonusDisplayDate(data::Chrono::ToHours(Options.Now + std::chrono::days{3}));
  });
  StartAtHome();
  Wait(0.5s);
  EXPECT_TRUE(Shows("piggy_bank/open"));
  // 47 hours later the bank is still there; two more and it is gone. Its time therefore ends
  // between the two visits.
  Quit(std::chrono::hours{47});
  StartAtHome();
  Wait(0.5s);
  EXPECT_TRUE(Shows("piggy_bank/open"));
  Quit(std::chrono::hours{2});
  StartAtHome();
  Wait(0.5s);
  EXPECT_FALSE(Shows("piggy_bank/open"));
}

}  // namespace
}  // namespace lorvane
