#include "screens/teams/popups/team_help_popup.h"

#include "contracts/navigation/active_view.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/tip.h"

namespace lorvane::screens {

void HeaderHelpPopupFlowEntity::Initialize() {
  common_->HeaderExposer->HelpButton->OnClickAsObservable()
      .Where([this] { return common_->ActiveView->Value() == view_; })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

navigation::CloseButtonPopupFlowExposer BuildTeamHelpPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Team/Title"));
  presentation::AddTip(popup.Body(), "home/team", Text("Team/HelpJoin"));
  presentation::AddTip(popup.Body(), "home/league", Text("Team/HelpPlay"));
  presentation::AddTip(popup.Body(), "coins/pile", Text("Team/HelpWin"));
  return {{popup}, popup.Body().Button("ok", presentation::Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace lorvane::screens
