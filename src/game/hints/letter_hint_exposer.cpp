/*
 * Builds three popups, each under its own child of the kit's root. The locked and unlocked ones
 * come from shared builders, while the instruction popup is put together here as a card over the
 * rack.
 */
#include "game/hints/letter_hint_exposer.h"

#include "presentation/kit/kit.h"

namespace lorvane::game {

using namespace presentation;

LetterHintExposer BuildLetterHintPopups(Kit& kit) {
  Kit locked = kit.For(kit.Root().AddChild("LetterHintLocked"));
  Kit unlocked = kit.For(kit.Root().AddChild("LetterHintUnlocked"));
  const PopupFrame frame = kit.For(kit.Root().AddChild("LetterHintInstruction")).Overlay();

  const Box card = AddCardOverRack(frame);
  card.Picture("items/letter_hint", 160);
  const LabelPiece choose = card.Paragraph(Text("LetterHint/Choose"));
  const ButtonPiece confirm = card.Button("confirm", Tone::Confirm, Text("LetterHint/Reveal")).Hidden();
  const ButtonPiece cancel = card.Button("cancel", Tone::Quiet, Text("Common/Cancel"));
  // Follows the member order of LetterHintExposer. The confirm button appears twice, as the
  // content for a chosen letter and as the button to listen to, so showing one shows the other.
  return {BuildLetterHintLocked(locked),
          BuildLetterHintUnlocked(unlocked),
          frame.Root().Add<ExplanationPopup>(frame, cancel, ExplanationPopup::BackKey::Ignored),
          choose,
          confirm,
          confirm};
}

}  // namespace lorvane::game
