// Fills the piggy bank as levels are won, and tells its buttons.
#pragma once

#include "contracts/level/end_game_steps.h"
#include "economy/piggy_bank/piggy_bank_streams.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::contracts {
class ILevelCompleteStream;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::economy {

class PiggyBankPopupFlowEntity;

class PiggyBankController final : public AbstractController<>, public contracts::IEndGamePiggyBank {
 public:
  // Brings the pot within the product's bounds.
  void InitPiggyBankAmount(const PiggyBank& piggyBank);
  // Adds one level's worth.
  void UpgradePiggyBankAmount(const PiggyBank& piggyBank);

  Observable<Unit> HandlePiggyBankStatus() override;

 private:
  void InitializeController() override;
  void OpenAtUnlock();
  void ShowButtonsOnce();
  void GrowWithLevels();
  Observable<Unit> NextViewWithButton() const;
  Observable<Unit> Announce(const PiggyBankState& state);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<IClock> clock_{*this};
  Inject<contracts::ILevelCompleteStream> levelComplete_{*this};
  Inject<IPiggyBankStatusStream> status_{*this};
  Inject<IUpdatePiggyBankButtonStream> buttonUpdates_{*this};
  Inject<PiggyBankPopupFlowEntity> popup_{*this};
};

}  // namespace lorvane::economy
