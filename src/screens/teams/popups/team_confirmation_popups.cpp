/*
 * Builds the two confirmation popups and binds them to their entities. BuildConfirmation makes the
 * same card for both. The quit popup gets its question while it is built, the exclude popup at
 * each display, since that question names a member.
 */
#include "screens/teams/popups/team_confirmation_popups.h"

#include "engine/text/localized_label.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::screens {
namespace {

using presentation::Kit;
using presentation::Tone;

TeamConfirmationPopupFlowExposer BuildConfirmation(Kit& kit, const LocalizedString& title,
                                                   const presentation::Wording& question,
                                                   const LocalizedString& action) {
  const auto popup = kit.Popup(title);
  const auto message = popup.Body().Paragraph(question).Named("message").Verbatim();
  const auto choices = popup.Body().Row("choices").FillWidth();
  const auto cancel = choices.Button("cancel", Tone::Quiet, Text("Common/Cancel")).Width(0).Grow();
  const auto confirm = choices.Button("confirm", Tone::Alert, action).Width(0).Grow();
  // The exposer takes confirm before cancel, though cancel is laid out first. Swapping them here
  // would exchange their meanings.
  return {{{popup}, confirm, cancel}, popup.CloseButton(), message};
}

}  // namespace

Observable<bool> TeamExcludePopupFlowEntity::DisplayPopup(std::string userName) {
  // The name is stored for this display, and ConfigureExposer gets it back by the token, so it
  // does not depend on a single field that a second call would overwrite.
  return TeamConfirmationPopupFlowEntity::DisplayPopup(userNames_.Add(std::move(userName)));
}

void TeamExcludePopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token,
                                                  TeamConfirmationPopupFlowExposer& exposer) {
  ShowText(*exposer.MessageText, Text("Team/ExcludeQuestion", userNames_.GetConfigureData(token)));
}

void TeamConfirmationPopupsInstaller(Container& container) {
  navigation::BindPopupFlowEntity<TeamQuitConfirmationPopupFlowEntity>(container, [](Kit& kit) {
    return BuildConfirmation(kit, Text("Team/QuitTeam"), Text("Team/QuitQuestion"), Text("Team/Quit"));
  });
  navigation::BindPopupFlowEntity<TeamExcludePopupFlowEntity>(container, [](Kit& kit) {
    return BuildConfirmation(kit, Text("Team/ExcludeTitle"), "message", Text("Team/Exclude"));
  });
}

}  // namespace lorvane::screens
