/*
 * Shows one team's card and lets the player join or quit from it. Display stores the clicked team,
 * ConfigureExposer fills the card and picks the buttons, and LivingLoop waits for a choice while
 * FetchTeamLevel gets the one figure the basic record lacks. Join and Quit ask the service first
 * and then tell the TeamController.
 */
#include "screens/teams/popups/team_info_popup.h"

#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"
#include "presentation/kit/kit.h"
#include "screens/teams/form/team_management_helper.h"
#include "screens/teams/popups/team_confirmation_popups.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/team_failures.h"

namespace lorvane::screens {
namespace {

using navigation::PopupFlowPriority;

// Must not be called with None: the last line would answer it with the text for closed enrollment.
LocalizedString Explain(JoinObstacle obstacle) {
  if (obstacle == JoinObstacle::LevelTooLow) return Text("Team/LevelTooLow");
  return Text(obstacle == JoinObstacle::TeamFull ? "Team/TeamFull" : "Team/EnrollmentClosed");
}

}  // namespace

Observable<Unit> TeamInfoPopupFlowEntity::Display(ClickedTeamItemModel team) {
  team_ = std::move(team);
  return DisplayAndGetClosedStream();
}

void TeamInfoPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken,
                                               TeamInfoPopupFlowExposer& exposer) {
  exposer.Card.Show(team_.TeamInfo);
  const JoinObstacle obstacle = FindJoinObstacle(team_.TeamInfo, userData_->HighestUnlockedLevel());
  const bool canJoin = obstacle == JoinObstacle::None;
  if (!canJoin) ShowText(*exposer.ErrorMessage, Explain(obstacle)).Object().SetActive(true);
  // Join and quit exclude each other. For another team with an obstacle, join stays in sight but
  // cannot be pressed.
  exposer.JoinButton->SetInteractable(canJoin).Object().SetActive(!team_.IsUserCurrentTeam);
  exposer.QuitButton->Object().SetActive(team_.IsUserCurrentTeam);
}

Task<> TeamInfoPopupFlowEntity::LivingLoop(Ref<TeamInfoPopupFlowExposer> exposer,
                                           navigation::PopupFlowToken token, CancellationToken cancellation) {
  // Not awaited, so the buttons work before the level arrives.
  exposer->InstanceTasks().Forget(FetchTeamLevel(exposer->Card, cancellation));
  const Buttons buttons{exposer->CloseButton, exposer->JoinButton, exposer->QuitButton};
  for (bool done = false; !done;) {
    const Ref<Button> choice = co_await WaitForButtonOrBack(token, buttons);
    // A null choice means the back action, which is treated like the close button.
    if (!choice || choice == exposer->CloseButton) break;
    // A failed join, a failed quit or a declined confirmation gives false, so the popup stays open
    // for another try.
    done = co_await (choice == exposer->JoinButton ? Join(cancellation) : Quit(cancellation));
  }
  BlockNavigation(false);
  co_await Close(token);
}

Task<> TeamInfoPopupFlowEntity::FetchTeamLevel(TeamCard card, CancellationToken cancellation) {
  const auto team = co_await teamService_->GetTeamFullInfoAsync(team_.TeamInfo.Id, cancellation);
  cancellation.ThrowIfCancellationRequested();
  if (team.IsOk()) {
    card.SetTeamLevel(team.Value().TeamLevel);
  } else {
    // A failure is only logged: the rest of the card is of use without the level.
    log::Error("{}", team.Error().ToString());
  }
}

Task<bool> TeamInfoPopupFlowEntity::Join(CancellationToken cancellation) {
  // Copied, because another Display could replace team_ while the answer is awaited.
  const backend::TeamBasicInfo team = team_.TeamInfo;
  const std::int64_t level = PlayerTeamLevel(userData_->HighestUnlockedLevel());
  const auto joined = co_await teamService_->JoinTeamAsync(team.Id, level, cancellation);
  cancellation.ThrowIfCancellationRequested();
  if (joined.IsOk()) {
    teamController_->JoinTeam(team);
  } else {
    failures_->Report(joined.Error(), PopupFlowPriority::Extreme);
  }
  co_return joined.IsOk();
}

Task<bool> TeamInfoPopupFlowEntity::Quit(CancellationToken cancellation) {
  if (!co_await quitConfirmation_->DisplayPopup().FirstAsync(cancellation)) co_return false;
  const auto left = co_await teamService_->QuitTeamAsync(cancellation);
  // Whatever the answer: the controller then reads the real membership back.
  teamController_->QuitTeam();
  // Comes after QuitTeam, so that the controller is told even if the popup was cancelled during
  // the request.
  cancellation.ThrowIfCancellationRequested();
  if (left.IsErr()) failures_->Report(left.Error(), PopupFlowPriority::Extreme);
  co_return left.IsOk();
}

TeamInfoPopupFlowExposer BuildTeamInfoPopup(presentation::Kit& kit) {
  using presentation::Tone;
  const auto popup = kit.Popup(Text("Team/Team"));
  const auto body = popup.Body();
  // Braces evaluate from left to right, so the card, the error and the buttons are also created in
  // this order.
  return {{popup},
          popup.CloseButton(),
          AddTeamCard(body),
          body.Caption("error").Tinted(presentation::look::Alert).Hidden(),
          body.Button("join", Tone::Confirm, Text("Team/Join")),
          body.Button("quit", Tone::Alert, Text("Team/QuitTeam"))};
}

}  // namespace lorvane::screens
