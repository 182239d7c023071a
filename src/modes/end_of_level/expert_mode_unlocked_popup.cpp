/*
 * Builds the popup about expert levels and binds it to its flow entity, together with a stream
 * through which it can be shown.
 */
#include "modes/end_of_level/expert_mode_unlocked_popup.h"

#include "engine/ui/particle_system.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

navigation::CloseButtonPopupFlowExposer BuildExpertModeUnlockedPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("Level/Expert"));
  const Box body = popup.Body();
  const PicturePiece crown = body.Picture("badges/badge_4_3").Glow();
  body.Heading(Text("EndGame/ExpertHeading"));
  body.Paragraph(Text("EndGame/ExpertBody"));
  // Built hidden, because the opening motion below activates it.
  const auto confetti = popup.Screen().Confetti().Hidden();
  // The crown and the confetti are chained after the frame's own motion, so they don't compete
  // with the popup's entrance.
  return {{popup, popup.InMotion().Then().PopIn(crown).Activate(confetti)},
          body.Button("ok", Tone::Confirm, Text("Common/Continue"))};
}

}  // namespace

void ExpertModeUnlockedPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<ExpertModeUnlockedPopupFlowEntity>(container, BuildExpertModeUnlockedPopup)
      .WithShowStream();
}

}  // namespace lorvane::modes
