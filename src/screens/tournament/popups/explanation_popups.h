// The popups that announce the tournament and explain it.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"

namespace lorvane::contracts {
class IGameEntry;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

// Confirming leads onto the board.
class LeaderboardEventPopupFlowEntity final
    : public navigation::ConfirmCancelButtonWithResultPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardEvent,
                                              .Address = "Leaderboard/EventPopup"};

 private:
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  void OnAnswered(navigation::PopupFlowToken token, bool confirmed) override;

  Inject<contracts::IGameEntry> game_{*this};
  bool confirmed_ = false;
};

class LeaderboardGameboardTutoPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardGameboardTuto,
                                              .Address = "Leaderboard/GameboardTutoPopup"};
};

// The header's help button opens it on the tournament's view.
class LeaderboardHelpPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<>,
                                             public IInitializable {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardHelp,
                                              .Address = "Leaderboard/HelpPopup"};

  void Initialize() override;

 private:
  Inject<hud::CommonInjectables> common_{*this};
};

void LeaderboardExplanationPopupsInstaller(Container& container);

}  // namespace lorvane::screens
