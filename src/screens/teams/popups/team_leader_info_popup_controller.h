// Sends each of the leader's edits by itself, and on closing hands on the team as the service accepted it.
#pragma once

#include <cstdint>
#include <string>

#include "backend/team/team_service.h"
#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::navigation {
class LoadingPopupFlowEntity;
}

namespace lorvane::screens {

class TeamController;
class TeamEmblemChoicePopupFlowEntity;
class TeamFailureReporter;
class TeamLeaderInfoPopupFlowEntity;
class TeamQuitConfirmationPopupFlowEntity;
struct TeamForm;
struct TeamLeaderInfoPopupFlowExposer;

class TeamLeaderInfoPopupController final : public AbstractController<> {
 private:
  // Each is a bit of pendingEdits_.
  enum class Edit { Name = 1, Description = 2, Emblem = 4, Enrollment = 8, MinLevel = 16 };

  void InitializeController() override;
  const TeamForm& Form() const;
  void ShowTeam(const TeamInfo& info);
  void ListenToTexts();
  void ListenToSettings();

  void SendName(const std::string& name);
  void SendDescription(const std::string& description);
  void SendEmblem(const std::string& emblemId);
  void SendEnrollment();
  void SendMinLevel();
  // The edit's controls are locked until the service has answered.
  Task<> Send(Edit edit, backend::ITeamService::Edit call, Action onAccepted);
  bool IsPending(Edit edit) const;
  void SetPending(Edit edit, bool pending);

  Task<> QuitWhenAsked();
  Task<> CloseWhenAsked();
  Task<> WaitForPendingEdits();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<TeamLeaderInfoPopupFlowExposer> exposer_{*this};
  Inject<TeamLeaderInfoPopupFlowEntity> entity_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<backend::ITeamService> teamService_{*this};
  Inject<TeamFailureReporter> failures_{*this};
  Inject<TeamEmblemChoicePopupFlowEntity> emblemChoice_{*this};
  Inject<TeamQuitConfirmationPopupFlowEntity> quitConfirmation_{*this};
  Inject<navigation::LoadingPopupFlowEntity> loading_{*this};

  backend::TeamFullInfo accepted_;
  TeamLeagueInfo league_;
  std::int64_t shownMinLevel_ = 0;
  backend::TeamVisibility shownVisibility_{};
  // They run while a change waits for the leader to stop tapping.
  Subscription minLevelTimer_, enrollmentTimer_;
  ReactiveProperty<int> pendingEdits_;
  // The leader has asked to leave the team, whose answer closes the popup.
  bool leaving_ = false;
};

}  // namespace lorvane::screens
