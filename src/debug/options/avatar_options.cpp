/*
 * Offers actions that open the avatar screens and popups, and a switch for whether the tutorial
 * was seen. The closures run long after Declare has returned and reach the services through this
 * object, so it must outlive the list.
 */
#include "debug/options/avatar_options.h"

#include "collections/avatars/avatar_choice_controller.h"
#include "collections/avatars/avatar_controller.h"
#include "collections/avatars/avatar_help_popup.h"
#include "collections/avatars/avatar_save.h"
#include "collections/avatars/avatar_view_entity.h"
#include "data/profile/user_data.h"
#include "debug/options/showing.h"
#include "debug/options/view_services.h"
#include "hud/common_injectables.h"
#include "navigation/views/i_navigation_manager.h"
#include "screens/tournament/popups/tuto_to_avatar_popup.h"
#include "screens/tournament/view/leaderboard_view_entity.h"

namespace lorvane::debug {

void AvatarOptions::Declare(OptionList& options) {
  options.Category("Avatar")
      .Action("GoToAvatar", [this] { common_->NavigationManager->GoTo(contracts::ViewEntityId::Avatar); })
      .Action("OpenAvatarHelpPopup", Showing<collections::AvatarHelpPopupFlowEntity>(*common_->Container))
      .Action("ShowAvatarTutorial",
              [this] {
                // The popup is shown through the leaderboard's own view exposer, so the action
                // does nothing while another view is current.
                if (common_->NavigationManager->Value().CurrentId() == contracts::ViewEntityId::Leaderboard)
                  tutorial_->DisplayPopup(tournamentView_->ViewExposer());
              })
      .Property("AvatarTutorialShow", *profile_, &data::UserData::AvatarTutorialViewed,
                &data::UserData::SetAvatarTutorialViewed);
}

void AvatarOptions::ClearAvatarUnlocked() {
  // The profile is changed first, so that the calls after it start from the new count.
  profile_->SetAvatarCount("");
  avatars_->Reset();
  chests_->FillBags();
  // The list is redrawn only if the choice screen is found in the view.
  if (auto* screen = FindInView<collections::AvatarChoiceController>(*view_)) screen->RefreshList();
}

}  // namespace lorvane::debug
