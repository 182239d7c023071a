/*
 * Builds the welcome-back popup and pays out its gift. The builder lays out both gifts, and
 * ConfigureExposer then fits them to the player through Configure, which also notes on the exposer
 * what is promised. LivingLoop waits for the button or the back key, and Collect pays what was
 * noted. The popup closes once the coins have had time to fly.
 */
#include "engagement/welcome_back/welcome_back_popup.h"

#include <cmath>
#include <numbers>

#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/decor/mask_interaction_parameters.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

using namespace presentation;
using contracts::CurrencyType;
using contracts::UpdateReason;
using navigation::PopupFlowToken;

constexpr float GiftSide = 280;
constexpr Vec2 SparkleArea{720, 320};

constexpr float SprigReach = 150;
constexpr float LeafSide = 150;
// Each sprig fans out from the corner's diagonal; the picture's leaf points up and to the right.
constexpr float LeafFan[] = {-34, 0, 34};
// How far each leaf's centre lies from the centre of its sprig.
constexpr float LeafOut = 36;
constexpr Seconds LeafInterval{0.09};

// Returns the whole column, so that the caller can add an amount under the picture and hide the
// gift as one piece.
Box AddGift(const Box& gifts, std::string name, std::string_view picture) {
  const Box gift = gifts.Column(std::move(name)).Gap(0);
  gift.Picture(picture, GiftSide).Glow();
  return gift;
}

// A sprig of leaves tucked behind each upper corner of the card, unfolding leaf by leaf as it opens.
void AddSprigs(const PopupFrame& popup) {
  const Ornament ornament = popup.Decorate(MaskInteraction::Outside, SprigReach);
  Timeline unfolding;
  // Not reset between the two sides, so the leaves open one after another: the left sprig at 0.1,
  // 0.19 and 0.28 seconds, the right one at 0.37, 0.46 and 0.55.
  Seconds at{0.1};
  for (const float side : {-1.f, 1.f}) {
    // A stack of size 0 serves as a mere point for the leaves to gather around. Its offset is 150
    // and -150 on the left, -150 and -150 on the right, which mirrors the sprigs.
    const Box sprig =
        ornament.Art()
            .Stack(side < 0 ? "left" : "right")
            .Size(0)
            .Straddle(side < 0 ? anchor::TopLeft : anchor::TopRight, {-side * SprigReach, -SprigReach});
    for (const float fan : LeafFan) {
      // The left sprig is turned a quarter further, giving 56, 90 and 124 degrees against -34, 0
      // and 34 on the right.
      const float degrees = (side < 0 ? 90.f : 0.f) + fan;
      // The unturned picture already points at 45 degrees, so the leaf's direction is its rotation
      // plus 45. The middle leaf on the left points at 135 degrees and moves by about -25 and 25,
      // up and to the left.
      const float radians = (degrees + 45) * std::numbers::pi_v<float> / 180;
      const auto leaf = sprig.Picture("items/leaf", LeafSide)
                            .Named("leaf")
                            .Straddle(anchor::Center, Vec2{std::cos(radians), std::sin(radians)} * LeafOut);
      leaf.Object().SetRotation(degrees);
      unfolding.At(at).PopIn(leaf);
      at += LeafInterval;
    }
  }
  ornament.Appear(std::move(unfolding));
}

}  // namespace

WelcomeBackPopupFlowExposer BuildWelcomeBackPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("WelcomeBack/Title"));
  AddSprigs(popup);
  const Box body = popup.Body();
  const Box gifts = body.Row("gifts");
  const Box coins = AddGift(gifts, "coins", "coins/pile");
  const Box cans = AddGift(gifts, "cans", "items/watering_cans");
  // The values follow the order of the exposer's fields, so the two must change together. Gain and
  // IsGainingWateringCan are left at their defaults until Configure runs.
  return {{popup},
          coins.Amount("amount"),
          cans.Amount("amount"),
          cans,
          gifts.Sparkles(SparkleArea),
          body.Paragraph("message"),
          body.Button("collect", Tone::Confirm, Text("Common/Collect"))};
}

void WelcomeBackPopupFlowExposer::Configure(int gain, bool wateringCanUnlocked) {
  // Both values are kept for Collect, which thus pays what the popup showed even if the cans are
  // unlocked while it is open.
  Gain = gain;
  IsGainingWateringCan = wateringCanUnlocked;
  CoinsGained->SetText(fmt::format("+ {}", gain));
  WateringCanGained->SetText(fmt::format("+ {}", WateringCanRewardCount));
  WateringCanGift->SetActive(wateringCanUnlocked);
  // The sparkles appear only when the coins are the sole gift.
  Decoration->SetActive(!wateringCanUnlocked);
  ShowText(*WelcomeText, Text(wateringCanUnlocked ? "WelcomeBack/BodyWithCans" : "WelcomeBack/Body"));
}

void WelcomeBackPopupFlowEntity::ConfigureExposer(PopupFlowToken token, ExposerType& exposer) {
  exposer.Configure(gains_.GetConfigureData(token).value_or(0), common_->UserData->WateringCanUnlocked());
}

Task<> WelcomeBackPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                              CancellationToken cancellation) {
  // Without data for this token there is nothing to pay, and the popup closes at once. A gain of 0
  // coins still counts as data.
  if (gains_.GetLivingLoopData(token, false)) {
    co_await WaitForButtonOrBack(token, {exposer->CollectButton});
    co_await Collect(exposer, cancellation);
  }
  co_await Close(token);
}

Task<> WelcomeBackPopupFlowEntity::Collect(Ref<ExposerType> exposer, CancellationToken cancellation) {
  // Made before the transaction because it is used twice: the wallet gets it with the coins, and
  // its duration sets the wait below.
  const auto flight = common_->CoinFlight(hud::Flight::DailyBonus, exposer->Gain, exposer->CollectButton);
  common_->Wallet->AddTransaction(CurrencyType::Coins, UpdateReason::WelcomeBack, exposer->Gain, 0, flight);
  if (exposer->IsGainingWateringCan) {
    constexpr int Cans = ExposerType::WateringCanRewardCount;
    // The cans are added without a flight, so the wait below depends on the coins alone.
    common_->Wallet->AddTransaction(CurrencyType::WateringCan, UpdateReason::WelcomeBack, Cans, 0,
                                    AddCurrencyData::WithoutFlight(CurrencyType::WateringCan, Cans));
  }
  // Held in a named local so that the block lasts through the wait. Both transactions are already
  // made by then, and a cancelled wait does not take them back.
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

}  // namespace lorvane::engagement
