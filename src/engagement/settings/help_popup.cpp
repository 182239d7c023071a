/*
 * Runs the help popup, whose two buttons lead out of the game to a web page or a mail. The loop
 * waits for a choice, acts on it and waits again, until the close button or the back key ends it.
 * The page's address comes from the settings and is fitted to the player's language.
 */
#include "engagement/settings/help_popup.h"

#include "contracts/ads/ad_service.h"
#include "engagement/settings/support_mail.h"
#include "engine/text/localization.h"
#include "foundation/settings/settings.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

using presentation::Tone;

constexpr std::string_view LanguagePlaceholder = "{language}";

SettingsHelpPopupFlowExposer BuildHelpPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Common/Help"));
  const auto body = popup.Body();
  body.Paragraph(Text("Help/Body"));
  return {{popup},
          popup.CloseButton(),
          body.Button("faq", Tone::Teal, Text("Help/Faq")).WithIcon("icons/help").FillWidth(),
          body.Button("mail", Tone::Confirm, Text("Help/Mail")).WithIcon("icons/mail").FillWidth()};
}

}  // namespace

Task<> SettingsHelpPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                                               CancellationToken) {
  const Buttons buttons{exposer->CloseButton, exposer->ToFaqButton, exposer->ToMailButton};
  while (true) {
    const Ref<Button> choice = co_await WaitForButtonOrBack(token, buttons);
    // An empty choice means the back key, which counts as closing.
    if (!choice || choice == exposer->CloseButton) break;
    // Both choices left lead out of the game. Discarding comes first, so that the player does not
    // come back to a full-screen ad.
    ads_->DiscardNextResumeInterstitial();
    if (choice == exposer->ToFaqButton) {
      GoToFaq();
    } else {
      supportMail_->Send();
    }
  }
  co_await Close(token);
}

void SettingsHelpPopupFlowEntity::GoToFaq() {
  // A copy of the setting, so filling in the language does not alter the stored value.
  auto url = settings_->Get<std::string>("faq_url");
  // With the locale fr, an address ending in faq/{language} ends in faq/fr. Only the first
  // placeholder is replaced, and an address without one is opened as it stands.
  if (const std::size_t at = url.find(LanguagePlaceholder); at != std::string::npos) {
    url.replace(at, LanguagePlaceholder.size(), localization_->SelectedLocale());
  }
  device_->OpenUrl(url);
}

void HelpPopupInstaller(Container& container) {
  // The popup's entity is injected with this, so it is bound along with it.
  container.Bind<SupportMail>();
  navigation::BindPopupFlowEntity<SettingsHelpPopupFlowEntity>(container, BuildHelpPopup);
}

}  // namespace lorvane::engagement
