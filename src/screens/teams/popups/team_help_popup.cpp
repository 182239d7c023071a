/*
 * Builds the help popup's content: three tips, each a picture with a text, and a button that is
 * returned as the popup's close button, so pressing it ends the popup.
 */
#include "screens/teams/popups/team_help_popup.h"

#include "presentation/kit/kit.h"
#include "presentation/kit/tip.h"

namespace lorvane::screens {

navigation::CloseButtonPopupFlowExposer BuildTeamHelpPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Team/Title"));
  presentation::AddTip(popup.Body(), "home/team", Text("Team/HelpJoin"));
  presentation::AddTip(popup.Body(), "home/league", Text("Team/HelpPlay"));
  presentation::AddTip(popup.Body(), "coins/pile", Text("Team/HelpWin"));
  return {{popup}, popup.Body().Button("ok", presentation::Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace lorvane::screens
