// The ways into the tournament: the button at home, the header's event counter, and the announcement.
#pragma once

#include <optional>

#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::contracts {
class IActualEvent;
struct LeaderboardInfo;
}  // namespace lorvane::contracts

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

class LeaderBoardController;
class LeaderboardButtonDisplayBehaviour;
class LeaderboardEventPopupFlowEntity;
class LeaderboardViewEntity;
class ServiceTrouble;

class LeaderboardEntryPoints final : public AbstractController<> {
 public:
  // Announces a running tournament, once for each event. Answers whether the player chose to play.
  std::optional<Observable<bool>> CheckLeaderboardEvent();

 private:
  void InitializeController() override;
  Task<> WaitForState(CancellationToken token);
  void Enter(const contracts::LeaderboardInfo& info);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<LeaderBoardController> leaderboard_{*this};
  Inject<LeaderboardButtonDisplayBehaviour> button_{*this};
  Inject<LeaderboardViewEntity> view_{*this};
  Inject<LeaderboardEventPopupFlowEntity> eventPopup_{*this};
  Inject<ServiceTrouble> trouble_{*this};
  Inject<IClock> clock_{*this};
};

}  // namespace lorvane::screens
