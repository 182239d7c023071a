#include "screens/teams/league/league_event_popup.h"

#include "contracts/level/game_entry.h"
#include "presentation/kit/kit.h"
#include "screens/teams/buttons/league_time_left_behaviour.h"

namespace lorvane::screens {
namespace {

using namespace presentation;
using navigation::PopupFlowToken;

constexpr float PictureSide = 320;

}  // namespace

navigation::SimpleConfirmCancelPopupFlowExposer BuildLeagueEventPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("League/Title"));
  const Box body = popup.Body();
  body.Picture("home/league", PictureSide).Glow();
  body.Heading(Text("League/EventHeading"));
  body.Paragraph(Text("League/EventBody"));
  const LabelPiece clock = body.CounterPill("clock", "icons/clock");
  clock.Object().Add<LeagueTimeLeftBehaviour>(clock);
  return {{popup}, body.Button("play", Tone::Play, Text("Common/Play")), popup.CloseButton()};
}

Task<> LeagueEventPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token,
                                              CancellationToken cancellation) {
  confirmed_ = false;
  co_await ConfirmCancelButtonWithResultPopupFlowEntity::LivingLoop(exposer, token, cancellation);
  if (confirmed_) game_->GoFromEventPopup();
}

void LeagueEventPopupFlowEntity::OnAnswered(PopupFlowToken token, bool confirmed) {
  confirmed_ = confirmed;
  ConfirmCancelButtonWithResultPopupFlowEntity::OnAnswered(token, confirmed);
}

}  // namespace lorvane::screens
