// The popups that announce the tournament and explain it.
#pragma once

#include "hud/header/header_help_popup.h"
#include "navigation/popups/kinds/event_popup.h"

namespace lorvane::screens {

// Shown in two ways: CheckLeaderboardEvent uses its answer and then stores the event as seen,
// while a press by a player without a group just displays it and stores nothing.
class LeaderboardEventPopupFlowEntity final : public navigation::EventPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardEvent,
                                              .Address = "Leaderboard/EventPopup"};
};

// Needs no code of its own, since closing is the one thing it offers.
class LeaderboardGameboardTutoPopupFlowEntity final : public navigation::CloseButtonPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardGameboardTuto,
                                              .Address = "Leaderboard/GameboardTutoPopup"};
};

class LeaderboardHelpPopupFlowEntity final : public hud::HeaderHelpPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardHelp,
                                              .Address = "Leaderboard/HelpPopup"};

  // Hands the shared base the leaderboard's view id, which with Kind is all that sets this help
  // popup apart.
  LeaderboardHelpPopupFlowEntity() : HeaderHelpPopupFlowEntity(contracts::ViewEntityId::Leaderboard) {}
};

void LeaderboardExplanationPopupsInstaller(Container& container);

}  // namespace lorvane::screens
