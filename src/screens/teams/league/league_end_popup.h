// Shows how the team's period went, acknowledges it on the server and pays the player's share.
#pragma once

#include <optional>

#include "contracts/tournament/screen_signals.h"
#include "navigation/popups/popup_flow_entity.h"
#include "screens/shared/period_end_popup.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::hud {
class CommonInjectables;
}  // namespace lorvane::hud

namespace lorvane::backend {
class ITeamLeaderboardService;
}

namespace lorvane::screens {

class ServiceTrouble;

using LeagueEndPopupFlowExposer = PeriodEndPopupExposer;

class LeagueEndPopupFlowEntity final : public navigation::PopupFlowEntity<LeagueEndPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeagueEndTournament,
                                              .Address = "Team/EndLeaguePopup"};

  Observable<Unit> DisplayPopup(TeamInfo teamInfo);
  // False if the server refused, which the player is then told.
  Task<bool> SetResultDisplayed(int seasonId, CancellationToken cancellation);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  bool HasResult() const;
  contracts::LeaderboardReward ShareOf(contracts::LeaderboardReward teamReward) const;
  Task<> Claim(Ref<ExposerType> exposer, bool withVideo, CancellationToken cancellation);
  Task<bool> RewardedProcess(int coins, CancellationToken cancellation);
  // Returns how long the coins fly.
  Seconds GiveReward(const ExposerType& exposer, contracts::LeaderboardReward share, bool rewardedSeen);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<backend::ITeamLeaderboardService> leaderboardService_{*this};
  Inject<ServiceTrouble> trouble_{*this};
  Inject<Localization> localization_{*this};
  Inject<contracts::DebugSettings> debug_{*this};
  TeamInfo teamInfo_;
};

LeagueEndPopupFlowExposer BuildLeagueEndPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
