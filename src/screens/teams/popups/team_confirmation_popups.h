// The questions asked before the player leaves the team, and before its leader removes a member.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::screens {

// What both questions have in common. The base takes the confirm and cancel buttons.
// BuildConfirmation fills these two fields by position, so their order must match there.
struct TeamConfirmationPopupFlowExposer : navigation::SimpleConfirmCancelPopupFlowExposer {
  Ref<Button> HeaderCloseButton;
  Ref<Label> MessageText;
};

using TeamConfirmationPopupFlowEntity =
    navigation::ConfirmCancelButtonWithResultPopupFlowEntity<TeamConfirmationPopupFlowExposer>;

// Adds nothing but its Kind: the question is fixed when the popup is built, so no ConfigureExposer
// is needed.
class TeamQuitConfirmationPopupFlowEntity final : public TeamConfirmationPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamQuitConfirmation,
                                              .Address = "Team/QuitConfirmationPopup",
                                              .Priority = navigation::PopupFlowPriority::High};
};

class TeamExcludePopupFlowEntity final : public TeamConfirmationPopupFlowEntity {
 public:
  // The two questions are never asked together, so they share an id.
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamQuitConfirmation,
                                              .Address = "Team/ExcludePopup",
                                              .Priority = navigation::PopupFlowPriority::High};

  // Emits true when the player confirms the removal of the named member. It hides the base's
  // DisplayPopup, so a caller must give a name.
  Observable<bool> DisplayPopup(std::string userName);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, TeamConfirmationPopupFlowExposer& exposer) override;

  // Holds a display's name from DisplayPopup until ConfigureExposer asks for it.
  navigation::PopupFlowEntityDataDelegate<std::string> userNames_{*this};
};

void TeamConfirmationPopupsInstaller(Container& container);

}  // namespace lorvane::screens
