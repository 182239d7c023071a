#include "screens/tournament/popups/pseudo_change_with_avatars_popup.h"

#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"
#include "screens/tournament/popups/pseudo_change_controller.h"

namespace lorvane::screens {
namespace {

navigation::CloseButtonPopupFlowExposer BuildPseudoChangeWithAvatarsPopup(presentation::Kit& kit) {
  const presentation::PopupFrame popup = kit.Popup(Text("Name/ProfileTitle")).Wide();
  const PseudoEditor editor = AddPseudoEditor(popup.Body());
  kit.Root().SetInstaller([editor](Container& container) {
    BindController<LeaderboardPseudoChangePopupController>(container, editor);
  });
  return {{popup}, popup.CloseButton()};
}

}  // namespace

void LeaderboardPseudoChangeWithAvatarsInstaller(Container& container) {
  navigation::BindPopupFlowEntity<LeaderboardPseudoChangeWithAvatarsPopupFlowEntity>(
      container, BuildPseudoChangeWithAvatarsPopup)
      .WithShowStream();
}

}  // namespace lorvane::screens
