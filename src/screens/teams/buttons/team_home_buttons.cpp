/*
 * Builds the team tile and the league button in their slots on the home screen and updates both
 * whenever the team info changes. Taps are passed to TeamEntrances, which decides what opens. The
 * subscriptions are tied to this controller's Disposable.
 */
#include "screens/teams/buttons/team_home_buttons.h"

#include "hud/screens/home_view_exposer.h"
#include "presentation/kit/kit.h"
#include "screens/teams/buttons/league_button_face.h"
#include "screens/teams/buttons/team_entrances.h"
#include "screens/teams/state/team_controller.h"

namespace lorvane::screens {

using contracts::ViewEntityId;
using presentation::Kit;

void TeamHomeButtons::InitializeController() {
  AddTeamButton();
  AddLeagueButton();
}

void TeamHomeButtons::AddTeamButton() {
  const auto button =
      Kit(*container_, *home_->teamSlot).Stack().TileButton("button", "home/team", Text("Team/Team"));
  // As the other tiles beside it.
  button.Icon().Breathing();
  button->OnClickAsObservable()
      .Subscribe([this] { entrances_->Enter(ViewEntityId::Team); })
      .AddTo(Disposable);
  teams_->Info()
      .Subscribe([this, marks = ServiceMarks(button.Face())](const TeamInfo& info) {
        const bool maintenance = info.State == TeamState::ServerMaintenance;
        // The tile stays during an error, so that its mark can be seen and a tap can explain it.
        // Other states than Online hide it.
        home_->teamSlot->SetActive(info.State == TeamState::Online || info.IsError());
        // Maintenance is taken out of the errors, so the two marks never show together.
        marks.Show(info.IsError() && !maintenance, maintenance);
      })
      .AddTo(Disposable);
}

void TeamHomeButtons::AddLeagueButton() {
  const LeagueButtonFace face(Kit(*container_, *home_->leagueSlot).Stack(),
                              hud::HomeViewExposer::RoundButtonSize, Text("League/Title"));
  face.Button()
      ->OnClickAsObservable()
      .Subscribe([this] { entrances_->Enter(ViewEntityId::League); })
      .AddTo(Disposable);
  // The handler holds its own copy of the face, since the local one ends with this method.
  teams_->Info()
      .Subscribe([this, face](const TeamInfo& info) {
        const LeagueButtonState state = LeagueButtonStateOf(info);
        // Unlike the team tile, this slot is hidden on a service error, but it stays during
        // maintenance.
        home_->leagueSlot->SetActive(state != LeagueButtonState::None &&
                                     state != LeagueButtonState::ServiceError);
        face.Show(state, info.LeagueInfo);
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::screens
