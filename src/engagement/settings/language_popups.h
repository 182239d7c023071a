// The list of languages, and the question that comes before the game restarts in one.
#pragma once

#include <string_view>
#include <vector>

#include "data/words/language.h"
#include "engine/ui/label.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::contracts {
class ILanguageChangedStream;
}

namespace lorvane::engagement {

// What the language calls itself.
std::string_view DisplayNameOf(data::Language language);

// Adds the question's label to the inherited confirm and cancel buttons, because its text depends
// on the language and is written at each showing.
struct LanguageConfirmationPopupFlowExposer : navigation::SimpleConfirmCancelPopupFlowExposer {
  Ref<Label> Question;
};

// Once confirmed it stays on screen until the scene is replaced.
class LanguageConfirmationPopupFlowEntity final
    : public navigation::ConfirmCancelButtonPopupFlowEntity<LanguageConfirmationPopupFlowExposer> {
 public:
  // The selection popup is still open when this one is shown, and this one asks for high priority.
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LanguageConfirmation,
                                              .Address = "Settings/LanguageConfirmation",
                                              .Priority = navigation::PopupFlowPriority::High};

  // The way to open this popup. A plain Display would ask about the language of the last call, or
  // about English if there was none.
  void Show(data::Language language);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<navigation::AfterChoice> OnConfirm(navigation::PopupFlowToken token,
                                          CancellationToken cancellation) override;

  Inject<contracts::ILanguageChangedStream> languageChangedStream_{*this};
  // Holds the language from Show until OnConfirm. The initial value only keeps the member defined
  // before the first Show.
  data::Language changingLanguage_ = data::Language::En;
};

struct LanguageSelectionPopupFlowExposer : navigation::PopupFlowExposer {
  // Ties a button to the language it stands for; the loop searches these pairs by button.
  struct Choice {
    // The qualified type is needed because the member itself is called Language, and likewise for
    // the button below.
    data::Language Language;
    Ref<engine::Button> Button;
  };

  Ref<Button> CloseButton;
  // One for each packaged language, in the order shown on screen.
  std::vector<Choice> Choices;
};

class LanguageSelectionPopupFlowEntity final
    : public navigation::PopupFlowEntity<LanguageSelectionPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LanguageSelection,
                                              .Address = "Settings/LanguageSelection"};

 private:
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  // The same entity that the installer binds as a popup, so a language handed to its Show is the
  // one its question names.
  Inject<LanguageConfirmationPopupFlowEntity> confirmation_{*this};
};

void LanguagePopupsInstaller(Container& container);

}  // namespace lorvane::engagement
