// Offers the frequently asked questions and a mail to support, and stays open behind either.
#pragma once

#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::inline engine {
class Localization;
}
namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class IDevice;
}
namespace lorvane::contracts {
class IAdService;
}

namespace lorvane::engagement {

// Declared only, since the header needs no more than its name; HelpPopupInstaller binds it.
class SupportMail;

// The members follow the order in which the builder lists its buttons: close, questions, mail. All
// three have the same type, so a change of order would compile and mix them up.
struct SettingsHelpPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> CloseButton;
  Ref<Button> ToFaqButton;
  Ref<Button> ToMailButton;
};

class SettingsHelpPopupFlowEntity final : public navigation::PopupFlowEntity<SettingsHelpPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::SettingsHelp,
                                              .Address = "Settings/HelpPopup"};

 private:
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  // Opens the page and returns at once to the loop, which does not wait for the player to come
  // back.
  void GoToFaq();

  Inject<SupportMail> supportMail_{*this};
  Inject<contracts::IAdService> ads_{*this};
  Inject<platform::IDevice> device_{*this};
  // Supplies the locale that goes into the address of the questions.
  Inject<Localization> localization_{*this};
  Inject<Settings> settings_{*this};
};

void HelpPopupInstaller(Container& container);

}  // namespace lorvane::engagement
