// The popups that announce the tournament and explain it.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"
#include "navigation/popups/kinds/event_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

class LeaderboardEventPopupFlowEntity final : public navigation::EventPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardEvent,
                                              .Address = "Leaderboard/EventPopup"};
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
