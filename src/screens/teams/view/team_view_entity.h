// The screen on which a player finds a team, or looks after theirs.
#pragma once

#include "navigation/views/addressable_view_entity.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::screens {

class TeamHelpPopupFlowEntity;

class TeamViewEntity final : public navigation::AddressableViewEntity<navigation::AddressableViewExposer> {
 public:
  TeamViewEntity() : AddressableViewEntity(contracts::ViewEntityId::Team) {}

  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  bool ShouldReleaseWhenGoingTo(const ViewEntity& to) const override;

  Inject<data::UserData> userData_{*this};
  Inject<TeamHelpPopupFlowEntity> help_{*this};
};

// The tabs' controllers live as long as its objects.
navigation::AddressableViewExposer BuildTeamView(presentation::Kit& kit);

}  // namespace lorvane::screens
