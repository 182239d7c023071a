/*
 * Opens the badges screen from its button on home, and on the first visit holds back the end of
 * the opening until the tutorial popup has answered. The installer registers both the popup and
 * the view with their builders.
 */
#include "collections/badges/badges_view_entity.h"

#include "collections/badges/badges_tutorial_popup.h"
#include "data/profile/user_data.h"
#include "hud/screens/home_view_exposer.h"
#include "navigation/popups/popup_binding.h"
#include "navigation/views/bind_view_entity.h"

namespace lorvane::collections {

void BadgesViewEntity::InitializeController() {
  EnterOn(homeViewExposer_->BadgesButton->OnClickAsObservable());
}

void BadgesViewEntity::WaitForOpenedValidation(ViewEntity*) {
  if (userData_->BadgeOverviewExplained()) return InformOpenedValidationComplete();
  tutorial_->DisplayPopup()
      .Subscribe([this] {
        // Stored only after the popup has answered, so a visit cut short before then shows the
        // tutorial again.
        userData_->SetBadgeOverviewExplained(true);
        InformOpenedValidationContinue();
      })
      .AddTo(Disposable);
}

void BadgesViewInstaller(Container& container) {
  navigation::BindPopupFlowEntity<BadgesTutorialPopupFlowEntity>(container, BuildBadgesTutorialPopup);
  navigation::BindViewEntity<BadgesViewEntity>(container, "Badges/BadgesView", BuildBadgesView);
}

}  // namespace lorvane::collections
