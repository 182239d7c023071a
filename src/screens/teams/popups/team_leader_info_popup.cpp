/*
 * Opens the leader's popup and ends it on request. LivingLoop only waits for the flag that
 * ClosePopup sets, then closes; the buttons are left to the TeamLeaderInfoPopupController, which
 * the installer binds together with the exposer.
 */
#include "screens/teams/popups/team_leader_info_popup.h"

#include "foundation/binding.h"
#include "presentation/kit/kit.h"
#include "screens/teams/popups/team_card.h"
#include "screens/teams/popups/team_leader_info_popup_controller.h"

namespace lorvane::screens {

Observable<Unit> TeamLeaderInfoPopupFlowEntity::Display() {
  // Left true by the last close, the flag would end the new display at once.
  closePopupRequested_ = false;
  return DisplayAndGetClosedStream();
}

Task<> TeamLeaderInfoPopupFlowEntity::LivingLoop(Ref<TeamLeaderInfoPopupFlowExposer>,
                                                 navigation::PopupFlowToken token,
                                                 CancellationToken cancellation) {
  co_await WaitUntil([this] { return closePopupRequested_; }, cancellation);
  BlockNavigation(false);
  co_await Close(token);
}

TeamLeaderInfoPopupFlowExposer BuildTeamLeaderInfoPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Team/MyTeam")).Wide();
  const auto body = popup.Body().Gap(presentation::look::Gap);
  const TeamForm form = AddTeamForm(body, TeamForm::Use::Editing);
  const auto facts = body.Row("facts").FillWidth();
  const TeamLeaderInfoPopupFlowExposer exposer{
      {popup},
      popup.CloseButton(),
      form,
      AddTeamFact(facts, "members", Text("Team/Members")),
      AddTeamFact(facts, "totalLevel", Text("Team/TotalLevel")),
      body.Button("quit", presentation::Tone::Alert, Text("Team/QuitTeam"))};
  // The lambda takes a copy, so the controller works on the same handles as the exposer returned
  // here.
  kit.Root().SetInstaller([exposer](Container& container) {
    container.BindValue(exposer);
    BindController<TeamLeaderInfoPopupController>(container);
  });
  return exposer;
}

}  // namespace lorvane::screens
