// The debug options for teams and their league.
#pragma once

#include "debug/options/option_list.h"
#include "engine/core/inject.h"
#include "engine/core/task.h"

namespace lorvane::contracts {
class IServiceUpdateStream;
struct DebugSettings;
}  // namespace lorvane::contracts
namespace lorvane::backend {
class ITeamService;
}
namespace lorvane::screens {
class LeagueEndPopupFlowEntity;
class TeamController;
class TeamViewEntity;
}  // namespace lorvane::screens

namespace lorvane::debug {

// Uses an injected TaskScope for its one coroutine, and so needs no controller base of its own.
class TeamOptions final : public Injectable, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

 private:
  std::string DescribeScore() const;
  int CurrentTabGroup() const;
  void SelectTabGroup(int group);
  Task<> QuitTeam(CancellationToken token);

  Inject<contracts::DebugSettings> settings_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};
  Inject<backend::ITeamService> teamService_{*this};
  Inject<screens::TeamController> teams_{*this};
  // Navigates to the team view and also gives access to the tab controller inside it, which may be
  // absent.
  Inject<screens::TeamViewEntity> view_{*this};
  Inject<screens::LeagueEndPopupFlowEntity> endPopup_{*this};
  Inject<TaskScope> tasks_{*this};
  // The last group chosen in the console, starting at None. It can differ from the group on
  // screen, which CurrentTabGroup reads from the view.
  int selectedTabGroup_ = 0;
};

}  // namespace lorvane::debug
