// Announces a period of the league, and offers to play a level for the team.
#pragma once

#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::contracts {
class IGameEntry;
}

namespace lorvane::screens {

class LeagueEventPopupFlowEntity final : public navigation::ConfirmCancelButtonWithResultPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeagueEvent,
                                              .Address = "Team/LeagueEventPopup"};

 private:
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  void OnAnswered(navigation::PopupFlowToken token, bool confirmed) override;

  Inject<contracts::IGameEntry> game_{*this};
  bool confirmed_ = false;
};

navigation::SimpleConfirmCancelPopupFlowExposer BuildLeagueEventPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
