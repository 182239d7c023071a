/*
 * Plays the card collection in the running game: leaves won on the board, packs, zoomed cards,
 * duplicates, category rewards and the upkeep of older profiles. StartWith writes a profile with
 * chosen card counts and goes home, Earn adds currency through the wallet, and the tests then tap
 * their way through popups and views. Anything the game reads at launch, such as Options.Now or
 * the locale, has to be set before that start. Results are read from the screen, the profile or
 * the wallet, and several tests quit and start again to see what was kept.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include <gmock/gmock.h>

#include "collections/cards/collectibles_controller.h"
#include "collections/cards/record/collectibles_save.h"
#include "driver/driver.h"
#include "engine/scene/scene_object.h"
#include "hud/events/word_game_event_user_data.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using collections::CardCounts;
using collections::CollectiblesSave;
using contracts::CurrencyType;
using testing::HasSubstr;

// High enough a level for the collection's announcement and tutorial to appear in the tests below.
constexpr int Level = 20;
constexpr int Coins = 100;
constexpr const char* Reveal = "CollectionRandomUnlock";

class CardsScenario : public ScenarioTest {
 protected:
  // What the event wallet below this root reads.
  std::string LeavesShown(std::string_view root) {
    // Takes the first element below the root that lies in an event pill and has text. An empty
    // result means that no such wallet is showing, which the tutorial test uses to wait for one.
    for (const driver::UiElement& element : Game().Ui()) {
      if (element.Path.starts_with(root) && element.Path.find("/event/pill/") != std::string::npos &&
          !element.Text.empty())
        return element.Text;
    }
    return {};
  }

  // With these cards in the first two categories.
  void StartWith(CardCounts flowers, CardCounts orchard, const Edit& edit = {}) {
    SetSettings({{"ad_video_seconds", 1}});
    PrepareProfile(Level, [&](data::UserData& profile) {
      profile.SetAccountBalance(Coins);
      profile.CollectiblesUnlocked.SetValue(true);
      // Marks the cards as already in the new form. With false, as in the old-profile test, the
      // start converts the old counts for each card.
      profile.SetNewCollectiblesConverted(true);
      CollectiblesSave save(profile);
      // In these counts -1 is a card that is owned, and 0 or more is the number of copies gathered
      // towards it. So {-1, 2, 0, -1} has two cards owned, one with 2 copies and one with none.
      save.CreateCategoryItem({"flowers", 0, flowers}, /*write=*/true);
      save.CreateCategoryItem({"orchard", 1, orchard}, /*write=*/true);
      // Runs last, so a test can override whatever was set above.
      if (edit) edit(profile);
    });
    StartAtHome();
    // Cleared in the running game so that its popup does not stand in the way of the collection.
    // The duplicates test sets it again to see that popup.
    Profile().SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(false);
  }

  hud::CurrenciesCurrentValueController& Wallet() { return Get<hud::CurrenciesCurrentValueController>(); }

  // Goes through the running game's wallet, so call it after the start and not while preparing the
  // profile.
  void Earn(CurrencyType currency, int amount) {
    Wallet().AddTransaction(currency, contracts::UpdateReason::Debug, amount);
  }

  void OpenCollection() {
    Tap("tiles/collection");
    WaitForView(ViewEntityId::Collection);
  }

  // Passes through the halfway point and then gives the view half a second to settle. With both
  // points equal it is a tap at that position.
  void Drag(Vec2 from, Vec2 to) {
    Game().Press(from);
    Game().Move((from + to) / 2.f);
    Game().Move(to);
    Game().Release();
    Wait(0.5s);
  }
};

TEST_F(CardsScenario, AnEventIsAnnouncedOnce) {
  // With no event on record as seen, the current one counts as new and is announced.
  PrepareProfile(Level, [](data::UserData& profile) { profile.SetLastSeenCollectionEvent(""); });
  WaitForPopup("CollectionEvent");
  Inspect("collection_event");
  Tap("card/close");
  WaitForView(ViewEntityId::Home);
  Quit();
  // This start must reach home without the announcement, since the event was recorded as seen
  // before the game quit.
  StartAtHome();
}

TEST_F(CardsScenario, TheTutorialLeadsFromTheAnnouncementToTheWelcomePackAndBack) {
  PrepareProfile(Level, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    profile.SetLastSeenCollectionEvent("");
    profile.SetCollectionTutorialStep(0);
  });
  WaitForPopup("CollectionEvent");
  Profile().SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(false);
  Tap("card/confirm");
  WaitForPopup("CollectionExplanationStep0");
  Inspect("collection_tutorial_leaves");
  Tap("note/continue");

  TraceWord(*this, Game().Level()->GetNextIncentiveWord()->word);
  // The header under the dim counts the leaf only once it lands; its copy over the dim waits with it.
  WaitFor("the wallet over the dim", [&] { return !LeavesShown("Game/ExplanationStep1").empty(); });
  std::vector<std::string> counts;
  // Both wallets are read in the same frame, so the copy may not run even one frame ahead of the
  // header. Only changes are stored, and 90 frames must boil down to "0/1" and then "1/1".
  for (int frame = 0; frame < 90; ++frame) {
    const std::string copy = LeavesShown("Game/ExplanationStep1");
    EXPECT_EQ(copy, LeavesShown("Game/Header")) << "frame " << frame;
    if (counts.empty() || counts.back() != copy) counts.push_back(copy);
    Wait(driver::Driver::FrameTime);
  }
  EXPECT_THAT(counts, testing::ElementsAre("0/1", "1/1"));
  WaitForPopup("CollectionExplanationStep1");
  Inspect("collection_tutorial_pack");
  Tap("note/continue");
  WaitForPopup(Reveal);
  Tap("buttons/confirm");
  WaitForPopup("CollectionExplanationStep2");
  Tap("card/continue");
  WaitForView(ViewEntityId::Collection);
  Tap("face/back");
  WaitForView(ViewEntityId::Game);
  // 300 is the step recorded once the tutorial is finished, and the packs test ends on it too.
  EXPECT_EQ(Profile().CollectionTutorialStep(), 300);
}

TEST_F(CardsScenario, BetweenEventsACardLiesOnTheBoard) {
  // The event has less than 3 days and 14 hours left at the default time, so five days on it is
  // over and the next has yet to begin. The clock must be moved before the start.
  Options.Now = Options.Now + std::chrono::days{5};
  StartWith({}, {}, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  const std::string before = Profile().CollectiblesItemCount();
  EnterLevel(*this);
  Wait(0.5s);
  Inspect("collection_board_card");
  Tap("card/card_back");
  WatchVideo(*this);
  WaitForPopup(Reveal);
  Tap("buttons/confirm");
  WaitForView(ViewEntityId::Game);
  // The record of card counts is compared as a whole, so this holds whichever card the pack gave.
  EXPECT_NE(Profile().CollectiblesItemCount(), before);

  Quit();
  StartAtHome();
  EnterLevel(*this);
  // Once taken, the card is not laid out again after a restart.
  EXPECT_FALSE(Shows("card/card_back"));
}

TEST_F(CardsScenario, TheLetterHintCanChooseTheCellUnderTheCard) {
  Options.Now = Options.Now + std::chrono::days{5};
  StartWith({}, {}, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  EnterLevel(*this);
  Wait(0.5s);
  const Vec2 card = Game().Element("card/card_back").Bounds.Center();
  Tap("area/letter_hint");
  WaitForPopup("LetterHintInstruction");
  // Pressed by position and not by the card's name, because the cell beneath is meant to take the
  // press. The confirm button then shows that a cell was chosen.
  Game().Press(card);
  Game().Release();
  Wait(0.5s);
  ASSERT_TRUE(Shows("LetterHintInstruction/card/confirm"));

  Tap("LetterHintInstruction/card/cancel");
  // Choosing the cell must leave the card in place, still ready to be tapped for its video.
  Tap("card/card_back");
  WatchVideo(*this);
  WaitForPopup(Reveal);
}

TEST_F(CardsScenario, EveryPackThatCanBePaidOpensAndAVideoWinsOneMore) {
  StartWith({}, {}, [](data::UserData& profile) { profile.SetCollectionTutorialStep(200); });
  // The welcome pack costs 1 leaf and the next one 10, so 14 leaves pay for two packs and 3 are
  // left over. That gives the "2" of the alert here and the "3/10" further down.
  Earn(CurrencyType::Event, 14);
  Wait(0.5s);
  EXPECT_EQ(TextOf("collection/alert/value"), "2");
  Inspect("collection_bubbles");

  Tap("face/event");
  WaitFor("the pack", [&] { return Shows("card_pack") && !Game().Popups().empty(); });
  // It trembles a few degrees either way, then turns well past that as it bursts.
  float turned = 0;
  bool bursting = true;
  // Samples the turn sixty times a second and keeps the largest angle, which survives after the
  // pack has gone from the screen. The exchange lets the picture of the burst be taken once, on
  // the first sample past 30 degrees.
  const auto watch = [&](Seconds duration) {
    for (Seconds waited{0}; waited < duration; waited += Seconds{1.0 / 60}) {
      // The picture turns with the glow that holds it.
      if (const auto pack = Game().Find("glow/card_pack"))
        turned = std::max(turned, std::abs(pack->Object->Parent()->Rotation()));
      if (turned > 30 && std::exchange(bursting, false)) Inspect("collection_pack_bursting");
      Wait(Seconds{1.0 / 60});
    }
  };
  watch(0.5s);
  Inspect("collection_pack");
  watch(1.5s);
  Inspect("collection_pack_turning");
  EXPECT_GT(turned, 40);
  WaitForPopup(Reveal);
  Inspect("collection_welcome_pack");
  Tap("buttons/video");
  WatchVideo(*this);
  // The popup's name cannot tell this pack from the first, so the missing video button does.
  WaitFor("the second pack", [&] { return !Shows("buttons/video") && Shows("buttons/confirm"); });
  Tap("buttons/confirm");
  // The next popup has the same name as the one just confirmed, and without this pause the wait
  // could be met by the one still closing.
  Wait(0.5s);
  WaitForPopup(Reveal);
  Inspect("collection_random_pack");
  Tap("buttons/confirm");

  WaitForPopup("CollectionExplanationStep2");
  Inspect("collection_tutorial_end");
  Tap("card/continue");
  WaitForView(ViewEntityId::Collection);
  EXPECT_EQ(TextOf("figures/stock") + TextOf("figures/cost"), "3/10");
  EXPECT_EQ(Profile().CollectionTutorialStep(), 300);
  EXPECT_EQ(VideosRequested(*this).size(), 1u);

  // The restart must neither open a pack again nor lose the leaves that remain.
  const std::string record = Profile().CollectiblesItemCount();
  Quit();
  StartAtHome();
  EXPECT_EQ(Profile().CollectiblesItemCount(), record);
  EXPECT_EQ(Wallet().Balance(CurrencyType::Event), 3);
}

TEST_F(CardsScenario, CardsShowTheirCopiesAndZoom) {
  Options.Launch.Locale = "de";
  // Two flowers are owned, card1 has 2 of the 3 copies it needs, and card2 has none and shows its
  // reverse. Every orchard card is owned.
  StartWith({-1, 2, 0, -1}, {-1, -1, -1, -1});
  OpenCollection();
  Inspect("collection_view");
  EXPECT_EQ(TextOf("flowers/heading/completion/owned"), "2");
  EXPECT_EQ(TextOf("flowers/cards/card1/footer/progress/count"), "2/3");
  EXPECT_TRUE(Shows("flowers/cards/card2/face/reverse"));
  EXPECT_TRUE(Shows("packs/pack/lit"));

  Tap("flowers/cards/card0");
  WaitForPopup("CollectionItem");
  Inspect("collection_zoom");
  // A swipe of 200 to the left brings in the page of the next card.
  Drag({350, 450}, {150, 450});
  EXPECT_TRUE(Shows("page1/card/footer/progress/count"));
  Inspect("collection_zoom_begun");
  // A press without movement in the middle keeps the zoom open, while the one near the left edge
  // closes it.
  Drag({270, 450}, {270, 450});
  WaitForPopup("CollectionItem");
  Drag({30, 450}, {30, 450});
  WaitForView(ViewEntityId::Collection);

  Tap("face/help");
  WaitForPopup("CollectionHelp");
  Inspect("collection_help");
  Back();
  Tap("face/notifications");
  WaitForPopup("CollectionNotifications");
  Tap("switch");
  Wait(0.5s);
  Inspect("collection_notifications");
  EXPECT_TRUE(Profile().CollectionNotificationsEnabled());
  EXPECT_EQ(TextOf("setting/state"), "Erinnerungen an");
}

TEST_F(CardsScenario, ACompleteCategoryPaysOnceEvenOutsideAnEvent) {
  Options.Now = Options.Now + std::chrono::days{5};
  // Four owned cards complete the category, and the unclaimed count set here is the "1" on the
  // home tile.
  StartWith({-1, -1, -1, -1}, {},
            [](data::UserData& profile) { profile.SetCollectibleUnclaimedRewardCount(1); });
  EXPECT_EQ(TextOf("collection/alert/value"), "1");
  OpenCollection();
  EXPECT_THAT(TextOf("upcoming/timer/time"), HasSubstr("Starts in"));
  EXPECT_TRUE(Shows("packs/pack/faded"));
  EXPECT_FALSE(Shows("packs/pack/lit"));

  Tap("flowers/heading/reward");
  WaitForPopup("CollectionCategoryReward");
  Wait(0.8s);
  Inspect("collection_category_reward");
  Tap("card/collect");
  WaitForView(ViewEntityId::Collection);
  // The reward is paid, its button is gone and the count is back at 0, so it cannot be collected a
  // second time.
  EXPECT_EQ(Profile().AccountBalance(), Coins + 100);
  EXPECT_FALSE(Shows("flowers/heading/reward"));
  EXPECT_EQ(Profile().CollectibleUnclaimedRewardCount(), 0);
  Drag({270, 850}, {270, 150});
  Inspect("collection_locked");
}

TEST_F(CardsScenario, DuplicatesAreExplainedThenBuyACardOrCoins) {
  Options.Launch.Locale = "fr";
  StartWith({}, {}, [](data::UserData& profile) { profile.SetCollectibleDuplicatesTutorialViewed(false); });
  // An exchange costs 10, so 25 duplicates allow two. The first leaves 15 and the second 5, after
  // which a third tap can only bring up the explanation.
  Earn(CurrencyType::EventAlt, 25);
  Profile().SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(true);
  Tap("tiles/collection");
  // Each Back uncovers the next popup, so the list has to stay in the order in which they are
  // shown.
  for (const std::string popup : {"DuplicateTutorial", "DuplicateExplanation", "CategoryRevealed"}) {
    WaitForPopup("Collection" + popup);
    Inspect("collection_" + popup);
    Back();
  }
  WaitForView(ViewEntityId::Collection);
  Wait(0.5s);
  Inspect("collection_duplicates");
  EXPECT_EQ(TextOf("duplicates/count/value"), "2");

  Tap("meters/duplicates");
  WaitForPopup(Reveal);
  Wait(0.5s);
  Inspect("collection_one_card");
  Tap("buttons/confirm");
  WaitForView(ViewEntityId::Collection);

  // With every card owned there is none left to give, and the same exchange pays 50 coins instead.
  Get<collections::CollectiblesController>().GiveAllCollectibles();
  Tap("meters/duplicates");
  WaitForPopup("CollectionGiveCoins");
  Inspect("collection_give_coins");
  EXPECT_THAT(TextOf("card/reward"), HasSubstr("+50"));
  Back();
  WaitForView(ViewEntityId::Collection);
  EXPECT_EQ(Profile().AccountBalance(), Coins + 50);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventAlt), 5);

  Tap("meters/duplicates");
  WaitForPopup("CollectionDuplicateExplanation");
}

// Monday's event is joined, keeps the leaves won on the board across a restart and counts down; once it is
// over, the next week's starts from nothing.
TEST_F(CardsScenario, AWeeksLeavesLastUntilItsEventEndsAndTheNextStartsFromNothing) {
  StartWith({}, {}, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    profile.SetCollectionWelcomePackGiven(true);
  });
  // Looks the object up again on each call, because the test goes on using it after the game has
  // been restarted.
  const auto leaves = [&] { return Get<hud::WordGameEventUserData>().GetCurrencyStock(); };
  EXPECT_THAT(Profile().CurrentEventData(), HasSubstr("collection-2026-W10"));
  EnterLevel(*this);
  TraceWord(*this, Game().Level()->GetNextIncentiveWord()->word);
  WaitFor("a leaf", [&] { return leaves() > 0; });
  const int won = leaves();

  Quit();
  StartAtHome();
  EXPECT_EQ(leaves(), won);
  OpenCollection();
  EXPECT_EQ(TextOf("timer/time"), "Ends in 3d 13h");

  // From 3d 13h and some minutes, 3 days and 2 hours leave 11 hours and the same minutes, and the
  // timer changes to hours, minutes and seconds.
  Quit(std::chrono::days{3} + std::chrono::hours{2});
  StartAtHome();
  OpenCollection();
  EXPECT_THAT(TextOf("timer/time"), testing::StartsWith("Ends in 11:59:"));

  // Together with the previous jump this makes exactly seven days, the same hour one week later,
  // when the next event is running.
  Quit(std::chrono::days{4} - std::chrono::hours{2});
  WaitForPopup("CollectionEvent");
  Tap("card/close");
  StartAtHome();
  EXPECT_THAT(Profile().CurrentEventData(), HasSubstr("collection-2026-W11"));
  EXPECT_EQ(leaves(), 0);
}

// The oldest profiles kept a count for each card of the first categories, under their old names.
TEST_F(CardsScenario, AnOldProfileIsPaidOnTheTutorialsLastPage) {
  PrepareProfile(Level, [](data::UserData& profile) {
    profile.SetAccountBalance(Coins);
    profile.SetNewCollectiblesConverted(false);
    profile.SetCollectionDataConverted(false);
    profile.SetNewCollectionExplained(false);
    profile.SetIncentiveBalance(60);
    // Of 4 copies one becomes the owned card and 3 are spare. The 2 copies of sky.3 leave 1 more,
    // which makes the 4 spare copies paid for below.
    profile.SetValue("collectible_count.flower.0", 4);
    profile.SetValue("collectible_count.flower.2", 1);
    profile.SetValue("collectible_count.sky.3", 2);
    profile.SetValue("collectible_reward_consumed.sky", true);
  });
  WaitForPopup("CollectionNewTutorial");
  Inspect("collection_new_first");
  Tap("step1");
  Tap("step2");
  Wait(0.5s);
  Inspect("collection_new_last");
  // Nothing is paid while the pages are being turned; the coins come with the tap on the last one.
  EXPECT_EQ(Profile().AccountBalance(), Coins);
  Tap("step3");
  WaitForView(ViewEntityId::Home);
  // 60 clovers, and 4 spare copies.
  EXPECT_EQ(Profile().AccountBalance(), Coins + 150 + 50);
  EXPECT_TRUE(Profile().NewCollectionExplained());
  const CollectiblesSave save(Profile());
  // Any old count of at least 1 has become an owned card, -1, and a card without a count is at 0.
  // "sky" is now "weather" and keeps its claimed reward.
  EXPECT_THAT(save.Get("flowers").ItemsCount, testing::ElementsAre(-1, 0, -1, 0));
  EXPECT_THAT(save.Get("weather").ItemsCount, testing::ElementsAre(0, 0, 0, -1));
  EXPECT_TRUE(save.Get("weather").IsRewarded);

  OpenCollection();
  Wait(0.5s);
  Inspect("collection_after_old_profile");
}

}  // namespace
}  // namespace lorvane
