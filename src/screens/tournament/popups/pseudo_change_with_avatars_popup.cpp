/*
 * Builds a popup that stacks a name editor above a grid of avatars and binds it to its flow
 * entity. The builder lays out the view first, then leaves an installer on the popup's root, which
 * hands the editor and the grid to one controller each.
 */
#include "screens/tournament/popups/pseudo_change_with_avatars_popup.h"

#include "collections/avatars/avatar_choice_controller.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"
#include "screens/tournament/popups/pseudo_change_controller.h"

namespace lorvane::screens {
namespace {

constexpr float GridHeight = 800;

navigation::CloseButtonPopupFlowExposer BuildPseudoChangeWithAvatarsPopup(presentation::Kit& kit) {
  const presentation::PopupFrame popup = kit.Popup(Text("Name/ProfileTitle")).Wide();
  const PseudoEditor editor = AddPseudoEditor(popup.Body());
  const Ref<collections::AvatarListAdapter> grid =
      collections::AddAvatarGrid(kit, popup.Body()).Height(GridHeight);
  // The references are captured by value, so the installer can run after this builder has returned
  // and its locals are gone.
  kit.Root().SetInstaller([editor, grid](Container& container) {
    container.Bind<collections::AvatarLoader>();
    BindController<LeaderboardPseudoChangePopupController>(container, editor);
    BindController<collections::AvatarChoiceController>(container, grid,
                                                        collections::AvatarCategory::Default);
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
