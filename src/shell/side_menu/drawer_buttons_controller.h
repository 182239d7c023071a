// Which of the side menu's buttons show, and what each does.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/ref.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Button;
class Localization;
class LocalizedString;
}  // namespace lorvane::inline engine
namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class ICloudAuth;
class IDevice;
}  // namespace lorvane::platform
namespace lorvane::hud {
class CommonInjectables;
struct NavigationDrawerExposer;
}  // namespace lorvane::hud
namespace lorvane::native {
class CoreServices;
}
namespace lorvane::backend {
class IGamesServiceController;
}
namespace lorvane::engagement {
class AskAuthPopupFlowEntity;
class INativeShareStream;
class IRateApplicationStream;
class LanguageSelectionPopupFlowEntity;
class SettingsHelpPopupFlowEntity;
}  // namespace lorvane::engagement

namespace lorvane::shell {

class DeleteAccountPopupFlowEntity;
class NavigationDrawerController;

class DrawerButtonsController final : public AbstractController<> {
 public:
  // `address` has a {0} for the game's name. The menu has no button for it.
  void OpenAppTrackingTransparencyURL(const LocalizedString& address);

 private:
  void InitializeController() override;
  void ConnectShortcuts();
  void ConnectActions();
  // The menu closes first, so that the action finds navigation free.
  void OnTap(const Ref<Button>& button, Action action);

  void ShowWhatApplies();
  void ShowAccount();
  void ShowVersion();

  void OpenPage(const std::string& url);
  Task<> SignInToGamesService();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::NavigationDrawerExposer> drawer_{*this};
  Inject<NavigationDrawerController> controller_{*this};
  Inject<engagement::LanguageSelectionPopupFlowEntity> languagePopup_{*this};
  Inject<engagement::AskAuthPopupFlowEntity> signInPopup_{*this};
  Inject<engagement::SettingsHelpPopupFlowEntity> helpPopup_{*this};
  Inject<DeleteAccountPopupFlowEntity> deleteAccountPopup_{*this};
  Inject<engagement::IRateApplicationStream> rateApplicationStream_{*this};
  Inject<engagement::INativeShareStream> nativeShareStream_{*this};
  Inject<backend::IGamesServiceController> gamesServiceController_{*this};
  Inject<native::CoreServices> coreServices_{*this};
  Inject<platform::ICloudAuth> cloudAuth_{*this};
  Inject<platform::IDevice> device_{*this};
  Inject<Localization> localization_{*this};
  Inject<Settings> settings_{*this};
};

}  // namespace lorvane::shell
