// The debug options for navigation, accounts, logs and the device.
#pragma once

#include "contracts/navigation/navigation_pause.h"
#include "debug/options/option_list.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"
#include "navigation/popups/popup_kind.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class CommonInjectables;
}
namespace lorvane::backend {
class AuthController;
}
namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class IFiles;
class IDevice;
class ICloudAuth;
}  // namespace lorvane::platform
namespace lorvane::native {
class CoreServices;
}
namespace lorvane::presentation {
class MusicController;
class BackgroundExposer;
}  // namespace lorvane::presentation
namespace lorvane::navigation {
class LoadingPopupFlowEntity;
}
namespace lorvane::engagement {
class AskAuthPopupFlowEntity;
class MobileNotificationController;
}  // namespace lorvane::engagement

namespace lorvane::debug {

struct PanelValues;

// Built on AbstractController, unlike the other option groups, because its coroutines use Tasks
// and Lifetime(). Work begun by an entry is thus tied to this controller and not to the console
// that started it.
class SystemOptions final : public AbstractController<>, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  // Nothing has to be started up front; the work begins when an entry is used.
  void InitializeController() override {}
  void DisplayPopup(navigation::PopupFlowEntityId id);
  // Holds the popup for LoadingTime and then cancels it, since nothing is really being loaded that
  // could end it.
  Task<> ShowLoadingForAWhile();
  Task<> DeleteAccount();
  void PlayTestVideo();

  // Valid only between Pause and Unpause. It covers the pause taken from this console and says
  // nothing about pauses held by others.
  contracts::PauseToken pause_;

  Inject<PanelValues> panel_{*this};
  Inject<data::UserData> profile_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  // Restarts the sign-in flow and deletes the account. Finding the current user and signing out go
  // through auth_ instead.
  Inject<backend::AuthController> authController_{*this};
  Inject<Settings> settings_{*this};
  Inject<platform::IFiles> files_{*this};
  Inject<platform::IDevice> device_{*this};
  Inject<platform::ICloudAuth> auth_{*this};
  Inject<native::CoreServices> nativeServices_{*this};
  Inject<presentation::MusicController> music_{*this};
  Inject<presentation::BackgroundExposer> background_{*this};
  // Injected by its own type because it is displayed with a token, which the general Display()
  // call does not take.
  Inject<navigation::LoadingPopupFlowEntity> loadingPopup_{*this};
  Inject<engagement::AskAuthPopupFlowEntity> askAuthPopup_{*this};
  Inject<engagement::MobileNotificationController> notifications_{*this};
};

}  // namespace lorvane::debug
