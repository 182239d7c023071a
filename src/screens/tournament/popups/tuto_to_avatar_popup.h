// Lifts the player's own row above the dim, to show them the way to their avatars.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"
#include "screens/tournament/view/leaderboard_view_exposer.h"

namespace lorvane::screens {

struct LeaderboardTutoToAvatarPopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  // Its button closes the popup.
  LeaderboardListItemExposer ItemExposer;
  // The bubble and the hand, which follow it.
  Ref<SceneObject> guide;
};

class LeaderboardTutoToAvatarPopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<LeaderboardTutoToAvatarPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardTutoToAvatar,
                                              .Address = "Leaderboard/TutoToAvatarPopup"};

  Observable<Unit> DisplayPopup(Ref<LeaderboardViewExposer> view) { return views_.Display(std::move(view)); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;

  navigation::PopupFlowEntityDataDelegate<Ref<LeaderboardViewExposer>> views_{*this};
};

void LeaderboardTutoToAvatarPopupInstaller(Container& container);

}  // namespace lorvane::screens
