// A card that explains something of the board, and goes away at a tap.
#pragma once

#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "navigation/popups/standalone/popup_camera_exposer_base.h"

namespace lorvane::hud {
class CommonInjectables;
}
namespace lorvane::presentation {
class Box;
class Kit;
}  // namespace lorvane::presentation

namespace lorvane::game {

class ExplanationPopup final : public navigation::PopupCameraExposerBase {
 public:
  // In front of the header, and behind the popups of the queue.
  static constexpr int SortingOrder = 600;

  enum class BackKey { Closes, ClosesSilently, Ignored };

  // Until it has come in; until the player has had enough of it; until it has gone.
  Task<> Open();
  Task<> WaitForExit();
  Task<> Close();
  // All three.
  Task<> Explain();

  ExplanationPopup(const presentation::PopupFrame& frame, Ref<Button> exitButton,
                   BackKey backKey = BackKey::Closes);

 private:
  Inject<hud::CommonInjectables> common_{*this};

  Ref<Button> exitButton_;
  BackKey backKey_;
};

// Each builds its popup under the kit's root.
Ref<ExplanationPopup> BuildHintShuffleExplanation(presentation::Kit& kit);
Ref<ExplanationPopup> BuildBountyWordExplanation(presentation::Kit& kit);
Ref<ExplanationPopup> BuildDailyPuzzleTutoStarted(presentation::Kit& kit);
Ref<ExplanationPopup> BuildDailyPuzzleTutoEnded(presentation::Kit& kit);
Ref<ExplanationPopup> BuildLetterHintLocked(presentation::Kit& kit);
Ref<ExplanationPopup> BuildLetterHintUnlocked(presentation::Kit& kit);

// A card over the rack, which leaves the board in sight.
presentation::Box AddCardOverRack(const presentation::PopupFrame& frame);

}  // namespace lorvane::game
