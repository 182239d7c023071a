/*
 * Builds and runs the two popups that pay out coins. They share one layout and GiveCoins, and
 * differ in the heading and in what must succeed before the payment. A builder makes the exposer,
 * ConfigureExposer fills it from the data passed to DisplayPopup, and LivingLoop waits for the
 * button or back, settles the condition, pays and closes. For a category the condition is that it
 * could be marked as rewarded, for duplicates that their cost could be taken.
 */
#include "collections/cards/popups/coin_popups.h"

#include "collections/cards/collectibles_controller.h"
#include "collections/cards/collection_streams.h"
#include "collections/cards/screen/card_face.h"
#include "contracts/collections/collection_progress.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/ui/particle_system.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "hud/wallet/wallet_counter.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/decor/star_effects.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using contracts::CurrencyType;
using navigation::PopupFlowToken;
using Exposer = CollectionCoinsPopupFlowExposer;

constexpr float CoinsSide = 220;

// The category's cards, held as a hand.
constexpr float FanCardWidth = 180;
// Spacing is less than the card width, so before rotation neighbours overlap by 180 - 160 = 20.
constexpr float FanHeight = 280;
constexpr float FanSpacing = 160;
constexpr float FanDroop = 14;
constexpr float FanDegrees = 7;
constexpr Seconds FanStagger = 0.1s;
// Once dealt, the cards light up one after another.
constexpr float StarDelaySeconds = 0.35f;

// The heading is returned as an empty column above the coins. The duplicates builder fills it at
// once, whereas the category popup has to wait for ConfigureExposer, when the category is known.
Exposer BuildCoinsPopup(const PopupFrame& popup) {
  const Box body = popup.Body();
  const Box heading = body.Column("heading").FillWidth();
  body.Picture("coins/pile", CoinsSide).Glow();
  const auto reward = body.Amount("reward");
  const auto collect = body.Button("collect", Tone::Confirm, Text("Common/Collect"));
  const auto wallet = hud::AddWalletCounter(body, CurrencyType::Coins);
  popup.Screen().Confetti();
  return {{popup}, heading, reward, collect, wallet};
}

Exposer BuildCategoryRewardPopup(Kit& kit) {
  return BuildCoinsPopup(kit.Popup(Text("Collection/Reward/Title")));
}

Exposer BuildGiveCoinsPopup(Kit& kit) {
  Exposer exposer = BuildCoinsPopup(kit.Popup(Text("Collection/Duplicates/Title")));
  exposer.heading.Paragraph(Text("Collection/Duplicates/Coins"));
  return exposer;
}

// Deals the cards into places given by their rarity, not by their order in the list, so two cards
// of one rarity would land on the same spot.
void AddFan(const Box& parent, const CollectibleCategory& category) {
  const Box fan = parent.Stack("fan").Height(FanHeight).FillWidth();
  Timeline dealing;
  std::vector<Ref<SceneObject>> stars;
  for (const CollectibleItem& card : category.Items) {
    // Distance from the centre in slots. Dividing by 2.f keeps the half that an even number of
    // rarities needs: four would run from -1.5 to 1.5.
    const float fromMiddle = static_cast<float>(SlotOf(card.Quality)) - (RaritiesCount - 1) / 2.f;
    const CardFace face(fan, card.Id, FanCardWidth);
    face.SetCard(card, /*inColour=*/true);
    face.ShowFront(true);
    // The centre gets x 0 and y 14. One slot out gives x 160 or -160 and y 14 * (1 - 1) = 0, two
    // slots out y 14 * (1 - 4) = -42, so the hand curves down ever faster towards its ends.
    face.Whole.Pin(anchor::Center, {fromMiddle * FanSpacing, FanDroop * (1 - fromMiddle * fromMiddle)});
    face.Whole.Object().SetRotation(-fromMiddle * FanDegrees);
    // Dealing waits for the popup's own entrance time, then each slot starts 0.1 s after the one
    // before: slot 2 comes 0.2 s after slot 0.
    dealing.At(look::PopupInTime + FanStagger * SlotOf(card.Quality)).PopIn(face.Whole);
    stars.push_back(face.Whole.Sparkles(Vec2{FanCardWidth}));
  }
  Animate(fan, dealing);
  fan.Object().Add<presentation::StarFxController>(std::move(stars), RaritiesCount, StarDelaySeconds);
}

std::string RewardText(int coins) { return fmt::format("+{}<sprite=1>", coins); }

}  // namespace

Task<> CollectionCoinsPopupFlowEntity::GiveCoins(Ref<Exposer> exposer, int reward,
                                                 CancellationToken cancellation) {
  // The flight is made first because the transaction carries it. It starts at the button that was
  // pressed and ends at this popup's own counter.
  const AddCurrencyData flight =
      common_->CoinFlight(hud::Flight::CollectibleReward, reward, exposer->closeButton, *exposer->wallet);
  common_->Wallet->AddTransaction(CurrencyType::Coins, contracts::UpdateReason::CollectibleReward, reward, 0,
                                  flight);
  // Must stay a named local: it is held while the coins fly, so that the player cannot navigate
  // away before they land.
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

void CollectionCategoryRewardPopupFlowEntity::ConfigureExposer(PopupFlowToken token, Exposer& exposer) {
  const Data data = data_.GetConfigureData(token);
  // The fan goes in before the name, because the column stacks its children in the order they are
  // added.
  AddFan(exposer.heading, data.Category);
  exposer.heading.Heading(data.Category.Name);
  exposer.rewardText->SetText(RewardText(data.Reward));
}

Task<> CollectionCategoryRewardPopupFlowEntity::LivingLoop(Ref<Exposer> exposer, PopupFlowToken token,
                                                           CancellationToken cancellation) {
  const auto [reward, category] = data_.GetLivingLoopData(token);
  co_await WaitForButtonOrBack(token, {exposer->closeButton});
  // Guards the payment. If the category cannot be marked as rewarded, no coins are given and the
  // popup just closes.
  if (collectibles_->WriteCategoryRewarded(category.CategoryId, category.CategoryIndex)) {
    // Comes after the write, so that the count it reports no longer includes this category.
    collectibles_->ReportUnrewardedCategories();
    Task<> landing = GiveCoins(exposer, reward, cancellation);
    refreshList_->OnNext(false);
    categoryCompleted_->OnNext({CurrencyType::Coins, category.CategoryId, reward});
    // Awaited only after both streams have been told, so their listeners need not wait for the
    // coins to land, yet the popup stays open until they have.
    co_await std::move(landing);
  }
  co_await Close(token);
}

void CollectionGiveCoinsPopupFlowEntity::ConfigureExposer(PopupFlowToken token, Exposer& exposer) {
  exposer.rewardText->SetText(RewardText(data_.GetConfigureData(token).Reward));
}

Task<> CollectionGiveCoinsPopupFlowEntity::LivingLoop(Ref<Exposer> exposer, PopupFlowToken token,
                                                      CancellationToken cancellation) {
  const Data data = data_.GetLivingLoopData(token);
  co_await WaitForButtonOrBack(token, {exposer->closeButton});
  // The price is taken when the popup is left, not when it opens. With a cost of 10 and a reward
  // of 50, this books -10 in the given currency and GiveCoins then adds 50 coins. If the price
  // cannot be taken, nothing is paid, but the popup still closes.
  if (common_->Wallet->TryTransaction(data.CurrencyType, data.UpdateReason, -data.Cost)) {
    co_await GiveCoins(exposer, data.Reward, cancellation);
  } else {
    log::Error("CollectionGiveCoins but cannot succeed transaction");
  }
  co_await Close(token);
}

void CollectionCoinPopupsInstaller(Container& container) {
  navigation::BindPopupFlowEntity<CollectionCategoryRewardPopupFlowEntity>(container,
                                                                           BuildCategoryRewardPopup);
  navigation::BindPopupFlowEntity<CollectionGiveCoinsPopupFlowEntity>(container, BuildGiveCoinsPopup);
}

}  // namespace lorvane::collections
