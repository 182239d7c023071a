/*
 * Builds the popup for changing the player's name and binds it to its flow entity, leaving the
 * editing to a controller installed on the popup's root.
 */
#include "screens/tournament/popups/pseudo_change_popup.h"

#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"
#include "screens/tournament/popups/pseudo_change_controller.h"

namespace lorvane::screens {
namespace {

navigation::CloseButtonPopupFlowExposer BuildPseudoChangePopup(presentation::Kit& kit) {
  const presentation::PopupFrame popup = kit.Popup(Text("Name/Title"));
  // The editor is built in the capture, while the popup is being laid out; the installer only
  // passes on the finished widgets when it runs.
  kit.Root().SetInstaller([editor = AddPseudoEditor(popup.Body())](Container& container) {
    BindController<LeaderboardPseudoChangePopupController>(container, editor);
  });
  return {{popup}, popup.CloseButton()};
}

}  // namespace

void LeaderboardPseudoChangePopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardPseudoChangePopupFlowEntity>(container, BuildPseudoChangePopup)
      .WithShowStream();
}

}  // namespace lorvane::screens
