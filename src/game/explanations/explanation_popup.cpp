/*
 * Builds the explanation cards and runs them from entrance to exit. The builders differ in frame,
 * content and treatment of the back key, and they all finish by adding the confirm button and the
 * component that waits for it. A caller can run the whole sequence in one go or take its three
 * steps separately, in the same order.
 */
#include "game/explanations/explanation_popup.h"

#include "hud/common_injectables.h"
#include "navigation/views/navigation_back_stream.h"
#include "presentation/kit/kit.h"
#include "presentation/labels/remote_config_labels.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {
namespace {

using namespace presentation;

constexpr float PictureSize = 160;

// Called last by each builder, because the button is added to the card below what is already
// there.
Ref<ExplanationPopup> Finish(const PopupFrame& frame, const Box& card,
                             ExplanationPopup::BackKey backKey = ExplanationPopup::BackKey::Closes) {
  return frame.Root().Add<ExplanationPopup>(frame, card.Button("ok", Tone::Confirm, Text("Common/GotIt")),
                                            backKey);
}

Ref<ExplanationPopup> OverRack(Kit& kit, std::string_view picture, const char* heading, const char* body,
                               ExplanationPopup::BackKey backKey) {
  // An overlay is given no title, unlike the popups below, so the heading goes into the card
  // itself.
  const PopupFrame frame = kit.Overlay();
  const Box card = AddCardOverRack(frame);
  card.Picture(picture, PictureSize);
  card.Heading(Text(heading));
  card.Paragraph(Text(body));
  return Finish(frame, card, backKey);
}

}  // namespace

ExplanationPopup::ExplanationPopup(const PopupFrame& frame, Ref<Button> exitButton, BackKey backKey)
    : PopupCameraExposerBase(frame), exitButton_(std::move(exitButton)), backKey_(backKey) {
  Canvas->SetSortingOrder(SortingOrder);
}

Task<> ExplanationPopup::Open() { co_await DisplayPopup(false, true, false).FirstAsync(); }

Task<> ExplanationPopup::WaitForExit() {
  // An ignored back key is filtered out here, so that only the button can end the wait.
  const auto back = common_->NavigationBackStream->Where([this] { return backKey_ != BackKey::Ignored; });
  // The button is the first of the two, so index 0 means that it ended the wait. Both waits take
  // this component's token, which ties them to its tasks.
  const bool byButton = co_await WhenAny(exitButton_->OnClickAsObservable().FirstAsync(Tasks().Token()),
                                         back.FirstAsync(Tasks().Token())) == 0;
  // The button clicks whatever the back key's setting. The back key clicks only when it closes
  // with sound.
  if (byButton || backKey_ == BackKey::Closes) common_->SfxController->PlayClick();
}

Task<> ExplanationPopup::Close() { co_await ClosePopup(true, false).FirstAsync(); }

Task<> ExplanationPopup::Explain() {
  co_await Open();
  co_await WaitForExit();
  co_await Close();
}

Ref<ExplanationPopup> BuildHintShuffleExplanation(Kit& kit) {
  const PopupFrame frame = kit.Popup(Text("Tutorial/StuckTitle"));
  const auto addRow = [&](const char* name, std::string_view picture, const char* text) {
    const Box row = frame.Body().ListRow(name).Padding(look::Gap);
    // The buttons are only samples: they cannot be pressed, yet they keep their full colours to
    // look like the real ones.
    row.RoundButton("sample", picture).NeverGreyed().Disabled();
    row.Paragraph(Text(text)).Aligned(anchor::Left).Grow();
  };
  addRow("hint", "items/hint", "Tutorial/Hint");
  addRow("shuffle", "icons/shuffle", "Tutorial/Shuffle");
  return Finish(frame, frame.Body());
}

Ref<ExplanationPopup> BuildBountyWordExplanation(Kit& kit) {
  return OverRack(kit, "coins/pile", "Tutorial/BountyTitle", "Tutorial/Bounty",
                  ExplanationPopup::BackKey::Closes);
}

// The back key does nothing here, so the player has to confirm the card to go on.
Ref<ExplanationPopup> BuildDailyPuzzleTutoStarted(Kit& kit) {
  return OverRack(kit, "items/star", "Tutorial/StarTitle", "Tutorial/Star",
                  ExplanationPopup::BackKey::Ignored);
}

Ref<ExplanationPopup> BuildDailyPuzzleTutoEnded(Kit& kit) {
  return OverRack(kit, "items/star", "Praise/WellDone", "Tutorial/StarsEnded",
                  ExplanationPopup::BackKey::ClosesSilently);
}

Ref<ExplanationPopup> BuildLetterHintLocked(Kit& kit) {
  const PopupFrame frame = kit.Popup(Text("LetterHint/Title"));
  frame.Body().Picture("items/padlock");
  // The paragraph is created without a text, and its label is handed to the behaviour that looks
  // after the message.
  const LabelPiece message = frame.Body().Paragraph("message");
  message.Object().Add<HintLockedMessageBehaviour>(message);
  return Finish(frame, frame.Body());
}

Ref<ExplanationPopup> BuildLetterHintUnlocked(Kit& kit) {
  const PopupFrame frame = kit.Popup(Text("LetterHint/Title"));
  frame.Body().Picture("items/letter_hint").Glow();
  frame.Body().Paragraph(Text("LetterHint/Unlocked"));
  return Finish(frame, frame.Body());
}

// Pinned to the bottom of the screen and not placed in a popup body, so its distance from that
// edge does not depend on how tall the content makes it.
Box AddCardOverRack(const PopupFrame& frame) {
  constexpr float Width = 900;
  constexpr float AboveEdge = 170;
  return frame.Screen().Card().Width(Width).Pin(anchor::Bottom, {0, AboveEdge});
}

}  // namespace lorvane::game
