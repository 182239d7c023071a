// The team's details as its leader sees them. Each display has a TeamLeaderInfoPopupController, which does
// the work.
#pragma once

#include "navigation/popups/popup_flow_entity.h"
#include "screens/teams/form/team_form.h"

namespace lorvane::screens {

struct TeamLeaderInfoPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> CloseButton;
  TeamForm Form;
  Ref<Label> Members;
  Ref<Label> TotalLevel;
  Ref<Button> QuitButton;
};

class TeamLeaderInfoPopupFlowEntity final
    : public navigation::PopupFlowEntity<TeamLeaderInfoPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamLeaderInfo,
                                              .Address = "Team/TeamLeaderInfoPopup"};

  Observable<Unit> Display();
  // From the next frame on, so that the caller is still whole when this returns.
  void ClosePopup() { closePopupRequested_ = true; }

 private:
  Task<> LivingLoop(Ref<TeamLeaderInfoPopupFlowExposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  bool closePopupRequested_ = false;
};

TeamLeaderInfoPopupFlowExposer BuildTeamLeaderInfoPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
