/*
 * Lets the player pick a language and confirm it. The selection popup lists the packaged languages
 * by their own names and passes a tapped one to the confirmation popup, which keeps it, puts it
 * into the question and, on a yes, asks for the change through the language stream. The
 * selection's loop keeps running meanwhile, so a refused question leads back to the list.
 */
#include "engagement/settings/language_popups.h"

#include <algorithm>
#include <array>

#include "contracts/session/language_changed_stream.h"
#include "engine/text/localized_label.h"
#include "navigation/popups/messages/confirmation_popup.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

using data::Language;
using navigation::AfterChoice;
using navigation::PopupFlowToken;

LanguageSelectionPopupFlowExposer BuildLanguageSelection(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Language/Title"));
  LanguageSelectionPopupFlowExposer exposer{{popup}, popup.CloseButton()};
  // Sorting works in place, so it is done on a copy and the packaged list keeps its order.
  auto languages = data::PackagedLanguages;
  // Ordered by the displayed name and not by the enum: Deutsch stands before English, and English
  // before Español.
  std::ranges::sort(languages, {}, DisplayNameOf);
  const auto list = popup.Body().Column("languages").FillWidth();
  for (const Language language : languages) {
    const auto button = list.Button(std::string(data::LanguageName(language)), presentation::Tone::Teal);
    button.FillWidth().Caption().Showing(DisplayNameOf(language));
    // Language and button are stored as a pair, so a tap finds its language whatever the order of
    // the list.
    exposer.Choices.push_back({language, button});
  }
  return exposer;
}

LanguageConfirmationPopupFlowExposer BuildLanguageConfirmation(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Language/Title"));
  const auto question = navigation::FillWithQuestion(popup);
  return {{{popup}, question.ConfirmButton, question.CancelButton}, question.MessageText};
}

}  // namespace

std::string_view DisplayNameOf(Language language) {
  // There is no default case, so a compiler that checks switches can point out a language added
  // without a name.
  switch (language) {
    case Language::Fr: return "Français";
    case Language::En: return "English";
    case Language::De: return "Deutsch";
    case Language::Es: return "Español";
    case Language::Nl: return "Nederlands";
    case Language::Pt: return "Português";
    case Language::It: return "Italiano";
    case Language::Pl: return "Polski";
  }
  // Reached only by a value that matches no case; the name is then empty.
  return {};
}

void LanguageConfirmationPopupFlowEntity::Show(Language language) {
  // Set before Display, because ConfigureExposer reads it to word the question.
  changingLanguage_ = language;
  Display();
}

void LanguageConfirmationPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  ShowText(*exposer.Question, Text("Language/Question").Named("Language", DisplayNameOf(changingLanguage_)));
}

Task<AfterChoice> LanguageConfirmationPopupFlowEntity::OnConfirm(PopupFlowToken, CancellationToken) {
  languageChangedStream_->AskChange(changingLanguage_);
  // The popup is left open because the request only starts the change, and the list should not be
  // usable again before it takes effect.
  return CompletedTask(AfterChoice::LeaveOpen);
}

Task<> LanguageSelectionPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                                    CancellationToken) {
  // The close button is watched but never added to the choices, which is how the loop tells it
  // from a language.
  Buttons buttons{exposer->CloseButton};
  for (const auto& choice : exposer->Choices) buttons.push_back(choice.Button);
  while (true) {
    const Ref<Button> tapped = co_await WaitForButtonOrBack(token, buttons);
    const auto choice = std::ranges::find(exposer->Choices, tapped, &ExposerType::Choice::Button);
    // Neither the close button nor the empty result of the back key is among the choices, so both
    // end the loop here.
    if (choice == exposer->Choices.end()) break;
    // Show is not awaited: the loop goes straight back to waiting for the next tap.
    confirmation_->Show(choice->Language);
  }
  co_await Close(token);
}

// The selection is injected with the confirmation, so the two have to be bound together.
void LanguagePopupsInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LanguageSelectionPopupFlowEntity>(container, BuildLanguageSelection);
  navigation::BindPopupFlowEntity<LanguageConfirmationPopupFlowEntity>(container, BuildLanguageConfirmation);
}

}  // namespace lorvane::engagement
