#include "engagement/welcome_back/welcome_back_popup.h"

#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

using namespace presentation;
using contracts::CurrencyType;
using contracts::UpdateReason;
using navigation::PopupFlowToken;

constexpr float GiftSide = 280;
constexpr Vec2 SparkleArea{720, 320};

Box AddGift(const Box& gifts, std::string name, std::string_view picture) {
  const Box gift = gifts.Column(std::move(name)).Gap(0);
  gift.Picture(picture, GiftSide).Glow();
  return gift;
}

}  // namespace

WelcomeBackPopupFlowExposer BuildWelcomeBackPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("WelcomeBack/Title"));
  const Box body = popup.Body();
  const Box gifts = body.Row("gifts");
  const Box coins = AddGift(gifts, "coins", "coins/pile");
  const Box cans = AddGift(gifts, "cans", "items/watering_cans");
  return {{popup},
          coins.Amount("amount"),
          cans.Amount("amount"),
          cans,
          gifts.Sparkles(SparkleArea),
          body.Paragraph("message"),
          body.Button("collect", Tone::Confirm, Text("Common/Collect"))};
}

void WelcomeBackPopupFlowExposer::Configure(int gain, bool wateringCanUnlocked) {
  Gain = gain;
  IsGainingWateringCan = wateringCanUnlocked;
  CoinsGained->SetText(fmt::format("+ {}", gain));
  WateringCanGained->SetText(fmt::format("+ {}", WateringCanRewardCount));
  WateringCanGift->SetActive(wateringCanUnlocked);
  Decoration->SetActive(!wateringCanUnlocked);
  ShowText(*WelcomeText, Text(wateringCanUnlocked ? "WelcomeBack/BodyWithCans" : "WelcomeBack/Body"));
}

void WelcomeBackPopupFlowEntity::ConfigureExposer(PopupFlowToken token, ExposerType& exposer) {
  exposer.Configure(gains_.GetConfigureData(token).value_or(0), common_->UserData->WateringCanUnlocked());
}

Task<> WelcomeBackPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                              CancellationToken cancellation) {
  if (gains_.GetLivingLoopData(token, false)) {
    co_await WaitForButtonOrBack(token, {exposer->CollectButton});
    co_await Collect(exposer, cancellation);
  }
  co_await Close(token);
}

Task<> WelcomeBackPopupFlowEntity::Collect(Ref<ExposerType> exposer, CancellationToken cancellation) {
  const auto flight = common_->CoinFlight(hud::Flight::DailyBonus, exposer->Gain, exposer->CollectButton);
  common_->Wallet->AddTransaction(CurrencyType::Coins, UpdateReason::WelcomeBack, exposer->Gain, 0, flight);
  if (exposer->IsGainingWateringCan) {
    constexpr int Cans = ExposerType::WateringCanRewardCount;
    common_->Wallet->AddTransaction(CurrencyType::WateringCan, UpdateReason::WelcomeBack, Cans, 0,
                                    AddCurrencyData::WithoutFlight(CurrencyType::WateringCan, Cans));
  }
  const Subscription blocked = BlockNavigationForNow();
  co_await Delay(flight.AnimationDuration(), cancellation);
}

}  // namespace lorvane::engagement
