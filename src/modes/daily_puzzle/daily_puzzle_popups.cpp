/*
 * Builds the contents of the two popups and binds each builder to the entity that runs its popup.
 * A builder returns the popup's frame together with the button that closes it. Both popups lead to
 * the same profile flag: the help sets it here, and the introduction has it set by
 * DailyPuzzleController.
 */
#include "modes/daily_puzzle/daily_puzzle_popups.h"

#include "data/profile/user_data.h"
#include "engine/animation/timeline.h"
#include "hud/common_injectables.h"
#include "hud/header/header_button_behaviour.h"
#include "hud/header/header_exposer.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/tip.h"

namespace lorvane::modes {
namespace {

using namespace presentation;
using navigation::CloseButtonPopupFlowExposer;

constexpr float CalendarSize = 300;

CloseButtonPopupFlowExposer BuildTutoPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("DailyPuzzle/Title"));
  const Box body = popup.Body();
  const PicturePiece calendar = body.Picture("items/calendar", CalendarSize).Glow();
  body.Heading(Text("DailyPuzzle/Unlocked"));
  body.Paragraph(Text("DailyPuzzle/Introduction"));
  // The picture has its own entrance on top of the popup's motion; the help popup passes its frame
  // alone.
  return {{popup, popup.InMotion().PopIn(calendar, 0.5s)},
          body.Button("ok", Tone::Confirm, Text("Common/Continue"))};
}

CloseButtonPopupFlowExposer BuildHelpPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Common/Help")).Wide();
  const Box body = popup.Body();
  AddTip(body, "items/calendar", Text("DailyPuzzle/HelpDays"));
  AddTip(body, "items/star", Text("DailyPuzzle/HelpStars"));
  AddTip(body, "chests/closed_3", Text("DailyPuzzle/HelpChests"));
  AddTip(body, "coins/coin", Text("DailyPuzzle/HelpReplay"));
  return {{popup}, body.Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace

// The flag is set before the popup's loop starts, so the introduction is no longer due even if the
// help is cancelled halfway.
Task<> DailyPuzzleHelpPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                                                  CancellationToken cancellation) {
  // Whoever has read the help needs no introduction.
  common_->UserData->SetDailyPuzzleTutorialDisplayed(true);
  // Naming the class makes this a direct call; a plain LivingLoop would come back to this
  // override.
  return CloseButtonPopupFlowEntity::LivingLoop(std::move(exposer), token, std::move(cancellation));
}

// A popup's entity and its builder must be bound as a pair, since the entity itself does not know
// how its popup is built.
void DailyPuzzlePopupsInstaller(Container& container) {
  navigation::BindPopupFlowEntity<DailyPuzzleHelpPopupFlowEntity>(container, BuildHelpPopup);
  navigation::BindPopupFlowEntity<DailyPuzzleTutoPopupFlowEntity>(container, BuildTutoPopup);
}

}  // namespace lorvane::modes
