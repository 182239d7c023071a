/*
 * Builds a popup whose close button is a copy of the home screen's team tile, laid above the dim
 * with a pointer beside it. A component keeps moving the copy onto the real slot.
 */
#include "screens/teams/popups/team_tutorial_popup.h"

#include "hud/screens/home_view_exposer.h"
#include "presentation/kit/kit.h"

namespace lorvane::screens {
namespace {

constexpr Vec2 PointerOffset{48, -24};

// Keeps its object over the real button, which lies under the dim.
class OverHomeTeamButton final : public Component {
  // Followed continually rather than placed once, so the copy stays on the slot when the home
  // layout moves.
  void LateUpdate() override { Object().SetWorldPosition(home_->teamSlot->WorldCenter()); }

  Inject<hud::HomeViewExposer> home_{*this};
};

}  // namespace

navigation::CloseButtonPopupFlowExposer BuildTeamTutorialPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Team/TutorialTitle"));
  popup.Body().Picture("home/team").Glow();
  popup.Body().Paragraph(Text("Team/Tutorial"));

  const auto highlight = popup.Screen().Stack("highlight").Pin(anchor::Center);
  highlight.Object().Add<OverHomeTeamButton>();
  const auto button = highlight.TileButton("team", "home/team", Text("Team/Team"));
  highlight.TutorialPointer().Object().SetPosition(PointerOffset);
  // The tile itself is handed over as the close button, so no other one is built.
  return {{popup}, button};
}

}  // namespace lorvane::screens
