/*
 * Lays out the league's announcement and hands back its shell with two buttons: play to confirm,
 * and the shell's own close button to cancel.
 */
#include "screens/teams/league/league_event_popup.h"

#include "presentation/kit/kit.h"
#include "screens/teams/buttons/league_time_left_behaviour.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

constexpr float PictureSide = 320;

}  // namespace

navigation::SimpleConfirmCancelPopupFlowExposer BuildLeagueEventPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("League/Title"));
  const Box body = popup.Body();
  body.Picture("home/league", PictureSide).Glow();
  body.Heading(Text("League/EventHeading"));
  body.Paragraph(Text("League/EventBody"));
  const LabelPiece clock = body.CounterPill("clock", "icons/clock");
  // Attached to the pill's own object, so it goes when the popup goes and the exposer needs no
  // field for it.
  clock.Object().Add<LeagueTimeLeftBehaviour>(clock);
  return {{popup}, body.Button("play", Tone::Play, Text("Common/Play")), popup.CloseButton()};
}

}  // namespace lorvane::screens
