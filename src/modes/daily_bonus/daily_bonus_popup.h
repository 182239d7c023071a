// A small gift, drawn at random, once a day.
#pragma once

#include <optional>

#include "modes/daily_bonus/daily_bonus_exposer.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

class DailyBonusPopupFlowEntity final : public navigation::PopupFlowEntity<DailyBonusPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::DailyBonus,
      .Address = "DailyBonusPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // If the bonus is due, shows it and gives its closing. It counts as given from then on.
  std::optional<Observable<Unit>> CheckDailyBonus();
  // Shows this reward, or for None a random one, and records nothing.
  void ShowDebugPopup(DailyBonusType type);

 private:
  using Exposer = Ref<DailyBonusPopupFlowExposer>;
  using Token = navigation::PopupFlowToken;

  bool IsDue() const;
  DailyBonusData ChooseReward() const;

  Task<> LivingLoop(Exposer exposer, Token token, CancellationToken cancellation) override;
  Task<> PlayIntro(DailyBonusPage page, CancellationToken cancellation);
  Task<> GiveCoins(int coins, Exposer exposer, Token token, CancellationToken cancellation);
  Task<> GiveDiscount(Exposer exposer, Token token);
  Task<> GiveWateringCans(int cans, Exposer exposer, Token token);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<IClock> clock_{*this};
  Inject<Random> random_{*this};
  DailyBonusType askingType_ = DailyBonusType::None;
};

void DailyBonusInstaller(Container& container);

}  // namespace lorvane::modes
