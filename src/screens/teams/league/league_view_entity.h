// The screen of the league's rankings, on which a waiting result is also claimed.
#pragma once

#include "screens/teams/league/league_view_exposer.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::screens {

class LeagueEndPopupFlowEntity;
class LeagueHelpPopupFlowEntity;
class TeamController;

class LeagueViewEntity final : public navigation::AddressableViewEntity<LeagueViewExposer> {
 public:
  LeagueViewEntity() : AddressableViewEntity(contracts::ViewEntityId::League) {}

  // The visit goes by this record, whatever the controller learns meanwhile.
  bool TryToGoTo(TeamInfo teamInfo);

  void Open(ViewEntity* from) override;
  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  bool ShouldReleaseWhenGoingTo(const ViewEntity& to) const override;
  bool HasResult() const;
  Task<> Greet();
  Task<> HandleResult();

  Inject<data::UserData> userData_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<LeagueHelpPopupFlowEntity> help_{*this};
  Inject<LeagueEndPopupFlowEntity> endPopup_{*this};
  TeamInfo teamInfo_;
};

}  // namespace lorvane::screens
