// Puts the piggy bank's button at home, on the board and at the end of a level.
#pragma once

#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class SceneObject;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
struct EndGameSlots;
struct GameScreenSlots;
struct HomeViewExposer;
}  // namespace lorvane::hud

namespace lorvane::economy {

class IPiggyBankStatusStream;
class IUpdatePiggyBankButtonStream;
class PiggyBankPopupFlowEntity;

class PiggyBankButtonsController final : public AbstractController<> {
  void InitializeController() override;
  void AddButton(SceneObject& slot, float diameter, bool animated);

  Inject<Container> container_{*this};
  Inject<hud::HomeViewExposer> home_{*this};
  Inject<hud::GameScreenSlots> board_{*this};
  Inject<hud::EndGameSlots> endOfLevel_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<IPiggyBankStatusStream> status_{*this};
  Inject<IUpdatePiggyBankButtonStream> buttonUpdates_{*this};
  Inject<PiggyBankPopupFlowEntity> popup_{*this};
};

}  // namespace lorvane::economy
