#include "screens/teams/popups/team_help_popup.h"

#include "contracts/navigation/active_view.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "presentation/kit/kit.h"

namespace lorvane::screens {
namespace {

constexpr float PictureSize = 150;

void AddPoint(const presentation::Box& body, std::string_view picture, const LocalizedString& text) {
  const auto row = body.Panel("point").Row().FillWidth();
  row.Picture(picture, PictureSize);
  row.Paragraph(text).Aligned(anchor::Left).Width(0).Grow();
}

}  // namespace

void TeamHelpPopupFlowEntity::Initialize() {
  common_->HeaderExposer->HelpButton->OnClickAsObservable()
      .Where([this] { return common_->ActiveView->Value() == contracts::ViewEntityId::Team; })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

navigation::CloseButtonPopupFlowExposer BuildTeamHelpPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Team/Title"));
  AddPoint(popup.Body(), "home/team", Text("Team/HelpJoin"));
  AddPoint(popup.Body(), "home/league", Text("Team/HelpPlay"));
  AddPoint(popup.Body(), "coins/pile", Text("Team/HelpWin"));
  return {{popup}, popup.Body().Button("ok", presentation::Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace lorvane::screens
