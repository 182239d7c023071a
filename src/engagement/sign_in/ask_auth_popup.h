// The one place where a player signs in. Once a provider is chosen, every path ends in a restart.
#pragma once

#include <optional>

#include "engagement/sign_in/ask_auth_template.h"
#include "hud/common_injectables.h"
#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::inline engine {
class IClock;
class Random;
}  // namespace lorvane::inline engine
namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::contracts {
class IAuthSignedInSubject;
}

namespace lorvane::engagement {

class AskAuthPopupFlowEntity final : public navigation::PopupFlowEntity<AskAuthPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::AskAuth,
                                              .Address = "Popup/AskAuthPopup"};

  // Without the intro, and with it. Both do nothing unless navigation is at rest.
  void ShowAskConnection() { Show(false); }
  void ShowChooseConnection() { Show(true); }

 private:
  using Token = navigation::PopupFlowToken;
  using User = platform::CloudUser;

  void Show(bool withIntro);
  void ConfigureExposer(Token token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, Token token, CancellationToken cancellation) override;

  Task<bool> IntroStep(Ref<ExposerType> exposer, Token token, CancellationToken cancellation);
  Task<std::optional<backend::SignInProvider>> ChooseStep(Ref<ExposerType> exposer, Token token);
  Task<> SignInStep(backend::SignInProvider provider, Ref<ExposerType> exposer, Token token,
                    CancellationToken cancellation);
  // Without a document, the account's profile could not be read.
  Task<> PostSignInStep(User user, std::optional<Json> document, Ref<ExposerType> exposer, Token token);
  Task<> StartAccount(User user);
  Task<> Overwrite(User user, std::optional<Json> document);
  Task<> PlayBlocked(presentation::PlayableAssetData clip, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<backend::AuthController> authController_{*this};
  Inject<backend::CloudSaveController> cloudSave_{*this};
  Inject<backend::LoginMarker> loginMarker_{*this};
  Inject<contracts::IAuthSignedInSubject> authSignedInStream_{*this};
  Inject<platform::ICloudAuth> cloudAuth_{*this};
  Inject<platform::IFiles> files_{*this};
  Inject<IClock> clock_{*this};
  Inject<Random> random_{*this};
  Inject<Settings> settings_{*this};
  bool withIntro_ = false;
};

void AskAuthPopupInstaller(Container& container);

}  // namespace lorvane::engagement
