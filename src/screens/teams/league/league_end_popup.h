// Shows how the team's period went, acknowledges it on the server and pays the player's share.
#pragma once

#include "screens/shared/period_end_popup.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::contracts {
struct DebugSettings;
}

namespace lorvane::screens {

using LeagueEndPopupFlowExposer = PeriodEndPopupExposer;

class LeagueEndPopupFlowEntity final : public PeriodEndPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeagueEndTournament,
                                              .Address = "Team/EndLeaguePopup"};

  LeagueEndPopupFlowEntity();

  Observable<Unit> DisplayPopup(TeamInfo teamInfo);
  // False if the server refused, which the player is then told.
  Task<bool> SetResultDisplayed(int seasonId, CancellationToken cancellation);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  bool HasResult() const override;
  contracts::LeaderboardReward PlayersReward() const override;
  Task<MarkResult> MarkDisplayed(CancellationToken cancellation) override;
  void PayEventCurrency(int cans) override;
  contracts::LeaderboardReward ShareOf(contracts::LeaderboardReward teamReward) const;

  Inject<backend::ITeamLeaderboardService> leaderboardService_{*this};
  Inject<Localization> localization_{*this};
  Inject<contracts::DebugSettings> debug_{*this};
  TeamInfo teamInfo_;
};

LeagueEndPopupFlowExposer BuildLeagueEndPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
