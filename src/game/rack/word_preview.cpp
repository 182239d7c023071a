/*
 * Shows the traced word on one of three pills, used in turn, and then plays its verdict. Begin
 * readies the current pill and Write fills it; Validate or Cancel ends it through Finish, which
 * starts the closing motion and moves on to the next pill. Each pill has its own tween, so a
 * verdict can still play while the next word is being written.
 */
#include "game/rack/word_preview.h"

#include "engine/animation/timeline.h"
#include "engine/scene/canvas_group.h"
#include "game/rack/rack_letter_component.h"
#include "presentation/kit/board_look.h"
#include "presentation/kit/kit.h"

namespace lorvane::game {
namespace {

using namespace presentation;

constexpr int PreviewCount = 3;
constexpr float PillHeight = 104;
constexpr float FontSize = 72;
constexpr float LetterSpacing = 0.08f;

}  // namespace

WordPreview::WordPreview(const Box& stack) {
  for (int i = 0; i < PreviewCount; ++i) {
    const Box pill =
        stack.Row("word").Height(PillHeight).Padding({look::ScreenMargin, 0, look::ScreenMargin, 0}).Hidden();
    const LabelPiece text = pill.Line("text").Sized(FontSize).Tinted(look::White).Verbatim();
    text->SetLetterSpacing(LetterSpacing);
    previews_.push_back({pill.Object().Add<Plate>(DiscStyle(look::Play)), text});
  }
}

void WordPreview::Begin() {
  WordPreviewComponent& preview = previews_[current_];
  preview.Motion.Cancel();
  preview.Pill->SetStyle(DiscStyle(look::Play));
  // The new word must lie over older pills that are still playing their verdicts.
  SceneObject& pill = preview.Pill->Object().SetActive(true).BringToFront();
  // The fade and slide of no length undo what the last verdict left on this pill, such as an alpha
  // of 0 or an offset of (0, 150).
  preview.Motion = Animate(
      pill,
      Timeline().Scale(pill, 0.7f, 1, 0.12s, Ease::OutBack).Fade(pill, 1, 1, 0s).SlideTo(pill, {0, 0}, 0s));
}

void WordPreview::Write(std::string_view word) { previews_[current_].Text->SetText(word); }

void WordPreview::Validate(data::ValidationStatus status) {
  // A word of the puzzle rises towards the board, and a bonus word sinks towards its button.
  constexpr Vec2 ToBoard{0, 150};
  constexpr Vec2 ToBonusButton{-420, -590};

  const Ref<Plate> pill = previews_[current_].Pill;
  pill->SetStyle(DiscStyle(VerdictColor(status)));
  Timeline motion;
  // The cases differ in when the closing fade starts. Valid ends without Then, so the pill fades
  // as it slides; an invalid word first shakes for its full 0.4 s.
  switch (status) {
    case data::ValidationStatus::Valid:
      motion.Pulse(pill, 1.15f, 0.25s).Then().SlideTo(pill, ToBoard, 0.3s, Ease::Accelerate);
      break;
    case data::ValidationStatus::Bonus:
      motion.Pulse(pill, 1.15f, 0.25s)
          .Then()
          .SlideTo(pill, ToBonusButton, 0.4s, Ease::Accelerate)
          .ScaleTo(pill, 0.3f, 0.4s)
          .At(0.45s);
      break;
    case data::ValidationStatus::Invalid: motion.Shake(pill, 28, 0.4s).Then(); break;
    default: motion.Wobble(pill, 5, 0.45s).Then(); break;
  }
  Finish(motion.FadeTo(pill, 0, 0.25s));
}

void WordPreview::Cancel() {
  Finish(Timeline().ScaleTo(previews_[current_].Pill, 0, 0.12s, Ease::Accelerate));
}

void WordPreview::Finish(Timeline motion) {
  WordPreviewComponent& preview = previews_[current_];
  SceneObject& pill = preview.Pill->Object();
  preview.Motion.Cancel();
  // The cancelled motion may have stopped half-way through growing, so the closing one is given a
  // full-sized, upright pill.
  pill.SetScale(1).SetRotation(0);
  // The pill switches itself off at the end. Begin cancels this motion, so a pill taken again
  // early is not hidden under its new word.
  preview.Motion = Animate(pill, motion.Then().Deactivate(pill));
  // Goes 0, 1, 2, 0. The list must not be empty, so a default-constructed preview cannot be used
  // until one built on a Box replaces it.
  current_ = (current_ + 1) % previews_.size();
}

}  // namespace lorvane::game
