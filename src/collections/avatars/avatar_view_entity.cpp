/*
 * Registers the avatar screen and its help popup, and makes the first opening wait for that popup.
 * WaitForOpenedValidation reports on both paths: at once if the help has been seen, otherwise when
 * the popup's stream emits.
 */
#include "collections/avatars/avatar_view_entity.h"

#include "collections/avatars/avatar_help_popup.h"
#include "data/profile/user_data.h"
#include "navigation/popups/popup_binding.h"
#include "navigation/views/bind_view_entity.h"

namespace lorvane::collections {

void AvatarViewEntity::WaitForOpenedValidation(ViewEntity*) {
  if (userData_->AvatarTutorialViewed()) return InformOpenedValidationComplete();
  avatarHelpPopupEntity_->DisplayPopup()
      .Subscribe([this] {
        // Marked only when the popup reports back, so a visit that ends earlier shows the help
        // again.
        userData_->SetAvatarTutorialViewed(true);
        InformOpenedValidationContinue();
      })
      .AddTo(Disposable);
}

void AvatarViewInstaller(Container& container) {
  navigation::BindPopupFlowEntity<AvatarHelpPopupFlowEntity>(container, BuildAvatarHelpPopup);
  navigation::BindViewEntity<AvatarViewEntity>(container, "Avatar/AvatarView", BuildAvatarView);
}

}  // namespace lorvane::collections
