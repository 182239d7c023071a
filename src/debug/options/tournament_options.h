// The debug options for the tournament.
#pragma once

#include "debug/options/option_list.h"
#include "engine/core/inject.h"

namespace lorvane::contracts {
struct DebugSettings;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class CommonInjectables;
}
namespace lorvane::screens {
class LeaderBoardController;
class LeaderBoardCupController;
class LeaderboardEndTournamentPopupFlowEntity;
}  // namespace lorvane::screens

namespace lorvane::debug {

// Keeps no state of its own: the entries work on the injected services, and must not be used once
// this object is gone.
class TournamentOptions final : public Injectable, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  Inject<contracts::DebugSettings> settings_{*this};
  Inject<data::UserData> profile_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  // Source of the state, position and season name, and the target of the forced refresh.
  Inject<screens::LeaderBoardController> tournament_{*this};
  Inject<screens::LeaderBoardCupController> cups_{*this};
  // Held directly because it is opened with a result, which the Showing helper has no way to pass.
  Inject<screens::LeaderboardEndTournamentPopupFlowEntity> endPopup_{*this};
};

}  // namespace lorvane::debug
