/*
 * Builds the layouts of three popups, which announce the tournament, introduce it on the board and
 * explain its rules, and binds each to its flow entity. A builder lays out the body from top to
 * bottom and returns an exposer that holds the frame and the buttons the flow listens to. The
 * entities themselves are declared in the header and take their behaviour from shared bases.
 */
#include "screens/tournament/popups/explanation_popups.h"

#include "engine/ui/label.h"
#include "hud/events/event_behaviours.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/tip.h"

namespace lorvane::screens {
namespace {

using namespace presentation;
using namespace navigation;

constexpr float HeroSize = 280;

SimpleConfirmCancelPopupFlowExposer BuildEventPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Tournament/Title"));
  const Box body = popup.Body();
  body.Picture("items/cup", HeroSize).Glow();
  body.Heading(Text("Tournament/Event/Heading"));
  body.Paragraph(Text("Tournament/Event/Body"));

  const Box timer = body.Pill(Surface::Sand, "time_left");
  timer.Icon("icons/clock", look::BodySize);
  // The behaviour lives on the pill's own object and is handed the line it works on, so the
  // countdown goes away together with the pill.
  timer.Object().Add<hud::WordGameTimeLeftBehaviour>(contracts::WordGameEventType::Leaderboard,
                                                     timer.Line("value"),
                                                     hud::WordGameEventTimerLocalizationData::EndsIn());
  // The order matters: the confirming button comes before the cancelling one, so swapping them
  // would make closing count as choosing to play.
  return {{popup}, body.Button("play", Tone::Play, Text("Common/Play")), popup.CloseButton()};
}

CloseButtonPopupFlowExposer BuildGameboardTutoPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Tournament/Title"));
  const Box body = popup.Body();
  body.Picture("items/diamond", HeroSize).Glow();
  body.Paragraph(Text("Tournament/BoardTutorial"));
  // The button in the body takes the place of the closing button, so confirming and closing are
  // the same act here.
  return {{popup}, body.Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

CloseButtonPopupFlowExposer BuildHelpPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Tournament/Help/Title")).Wide();
  const Box body = popup.Body();
  AddTip(body, "items/diamond", Text("Tournament/Help/Collect"));
  AddTip(body, "medals/medal_1", Text("Tournament/Help/Climb"));
  AddTip(body, "chests/open_4", Text("Tournament/Help/Chests"));
  return {{popup}, body.Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace

void LeaderboardExplanationPopupsInstaller(Container& container) {
  BindPopupFlowEntity<LeaderboardEventPopupFlowEntity>(container, BuildEventPopup).WithShowStream();
  BindPopupFlowEntity<LeaderboardGameboardTutoPopupFlowEntity>(container, BuildGameboardTutoPopup)
      .WithShowStream();
  BindPopupFlowEntity<LeaderboardHelpPopupFlowEntity>(container, BuildHelpPopup).WithShowStream();
}

}  // namespace lorvane::screens
