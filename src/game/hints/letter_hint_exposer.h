// The letter hint's three popups.
#pragma once

#include "game/explanations/explanation_popup.h"

namespace lorvane::game {

struct LetterHintExposer {
  Ref<ExplanationPopup> lockedPopup;
  Ref<ExplanationPopup> unlockedPopup;

  // Shows while the player chooses a cell. Its own way out cancels the hint.
  Ref<ExplanationPopup> instructionPopup;
  Ref<SceneObject> noLetterSelectedContent;
  Ref<SceneObject> letterSelectedContent;
  Ref<Button> confirmButton;
};

// Builds them under the kit's root.
LetterHintExposer BuildLetterHintPopups(presentation::Kit& kit);

}  // namespace lorvane::game
