// The debug options for the game as a whole: messages, saving, progress and events.
#pragma once

#include "debug/options/option_list.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
struct DebugSettings;
class IActualEvent;
}  // namespace lorvane::contracts
namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class CommonInjectables;
}
namespace lorvane::native {
class AdConfig;
}
namespace lorvane::backend {
class AuthController;
class ITeamService;
}  // namespace lorvane::backend
namespace lorvane::platform {
class IFiles;
}
namespace lorvane::modes {
class ExpertModeUnlockedPopupFlowEntity;
}

namespace lorvane::debug {

// A declaration is enough here, since the fields are used only in the source file.
struct PanelValues;

// A controller rather than a plain injectable, because unlocking a level starts a task that needs
// Tasks and Lifetime().
class GeneralOptions final : public AbstractController<>, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  // Nothing to start: the options are added when DebugOptionsController calls Declare.
  void InitializeController() override {}
  // Ignores a level below zero or not below the number of levels.
  void UnlockMainLevel(int level);

  // Options refer straight to fields of this value and of settings_, so both must outlive the
  // list.
  Inject<PanelValues> panel_{*this};
  Inject<contracts::DebugSettings> settings_{*this};
  Inject<data::UserData> profile_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  Inject<native::AdConfig> adConfig_{*this};
  Inject<backend::AuthController> authController_{*this};
  Inject<platform::IFiles> files_{*this};
  Inject<backend::ITeamService> teamService_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<modes::ExpertModeUnlockedPopupFlowEntity> expertModePopup_{*this};
};

}  // namespace lorvane::debug
