/*
 * Lays out three tips and a button under them, which is handed over as the popup's close button.
 */
#include "screens/teams/league/league_help_popup.h"

#include "presentation/kit/kit.h"
#include "presentation/kit/tip.h"

namespace lorvane::screens {

navigation::CloseButtonPopupFlowExposer BuildLeagueHelpPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("League/Title"));
  // The event popup uses this same text, so a change to it shows in both.
  AddTip(popup.Body(), "home/league", Text("League/EventBody"));
  AddTip(popup.Body(), "medals/medal_1", Text("League/HelpRank"));
  AddTip(popup.Body(), "coins/pile", Text("League/HelpShare"));
  return {{popup}, popup.Body().Button("ok", presentation::Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace lorvane::screens
