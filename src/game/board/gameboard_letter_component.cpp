/*
 * Draws one cell as a stack of layers and lets its state decide what may happen to it. Most
 * requests check the state first, then Enter changes state and glow, ShowTile covers the marks
 * with the letter, and Play starts the motion. State and picture may differ for a while: after
 * MarkRevealed the cell counts as open, yet its tile stays hidden until AnimateReveal. Glow and
 * motion run apart, in glowing_ and motion_, and starting a new one replaces the one before.
 */
#include "game/board/gameboard_letter_component.h"

#include <cmath>
#include <numbers>

#include "engine/animation/timeline.h"
#include "engine/assets/pictures.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/particle_system.h"
#include "presentation/kit/board_look.h"

namespace lorvane::game {
namespace {

using namespace presentation;

// Shares of the cell's side.
constexpr float LetterSize = 0.66f;
constexpr float EmphasisLetterSize = 0.58f;
constexpr float MarkSize = 0.62f;
constexpr float SharedMarkScale = 0.72f;
constexpr float SharedMarkShift = 0.15f;

constexpr Seconds HighlightStagger{0.1};
// Measured from the start of one flash to the start of the next.
constexpr Seconds HighlightPeriod{4};
constexpr Seconds HighlightFlash{0.9};
constexpr Seconds BlinkPeriod{1.1};
constexpr float BlinkStrength = 0.45f;
constexpr int SparklesPerLetter = 5;

std::string_view PictureOf(data::IncentiveTheme theme) {
  switch (theme) {
    case data::IncentiveTheme::Star: return "items/star";
    case data::IncentiveTheme::Leaf: return "items/leaf";
    case data::IncentiveTheme::Diamond: return "items/diamond";
    // A theme without a case of its own shows the clover.
    default: return "items/clover";
  }
}

// Rises from 0 to 1 and falls back, once in each period.
float Swell(Seconds time, Seconds period) {
  // With a period of 0.9 this gives 0 at the start, 0.5 at 0.225, 1 at 0.45 and 0 again at 0.9.
  return static_cast<float>(1 - std::cos(2 * std::numbers::pi * (time / period))) / 2;
}

}  // namespace

// Layers are added from back to front, so the tile hides the marks. The letter is the tile's
// child, and so appears and moves with it.
void GameboardLetterComponent::OnAdded() {
  const auto addLayer = [this](const char* name) -> Plate& {
    return Object().AddChild(name).Stretch().Add<Plate>(PlateStyle{});
  };
  empty_ = addLayer("empty");
  empty_->SetRaycastTarget();
  glow_ = addLayer("glow");
  glow_->SetAlpha(0);
  bountyImage_ = Object().AddChild("bounty").Add<Image>(pictures_.Get("coins/coin"));
  incentiveImage_ = Object().AddChild("incentive").Add<Image>();
  tile_ = addLayer("tile");
  letter_ = tile_->Object().AddChild("letter").Stretch().Add<Label>(setup_.Letter);
  letter_->SetAlignment(anchor::Center).SetColor(look::White);
  tile_->Object().SetActive(false);
}

void GameboardLetterComponent::SetInPlace(Vec2 center, float side) {
  // The centre is measured from the top and the scene from the bottom: 0.25 from the top becomes
  // 0.75.
  Object()
      .Place({center.x, 1 - center.y}, {0, 0}, Vec2{side * (1 - 2 * look::CellMargin)})
      .SetPivot(anchor::Center);
  empty_->SetStyle(CellStyle(look::EmptyCell, side));
  glow_->SetStyle(CellStyle(look::Gold, side));
  tile_->SetStyle(FoundCellStyle(side));
  letter_->SetFontSize(side * (setup_.HasEmphasis ? EmphasisLetterSize : LetterSize));
  letter_->Object().Stretch({0, 0, 0, side * look::CellLipShare});
  // The marks take their size from the cell, so they are placed again once it has changed.
  ApplyVisuals();
}

void GameboardLetterComponent::SetBounty() {
  setup_.IsBounty = true;
  ApplyVisuals();
  if (IsHidden() && Object().IsActiveInHierarchy()) Play(Timeline().Pulse(Object(), 1.12f, 0.3s));
}

void GameboardLetterComponent::SetIncentive(data::IncentiveTheme theme) {
  incentive_ = theme;
  incentiveImage_->SetSprite(pictures_.Get(PictureOf(theme)));
  ApplyVisuals();
}

void GameboardLetterComponent::ClearIncentive() {
  incentive_.reset();
  ApplyVisuals();
}

void GameboardLetterComponent::Reveal() {
  if (!CanReveal()) return;
  Enter(State::Revealed);
  ShowTile();
}

void GameboardLetterComponent::RevealClue() {
  if (!CanReveal()) return;
  Reveal();
  // On a board that is not shown the letter is still opened, without the motion.
  if (!Object().IsActiveInHierarchy()) return;
  Play(
      Timeline().Scale(tile_, 2.2f, 1, 0.45s, Ease::OutBack).Fade(tile_, 0, 1, 0.2s).Wobble(tile_, 12, 0.6s));
  PlayParticles();
}

void GameboardLetterComponent::MarkRevealed() {
  if (CanReveal()) Enter(State::Revealed);
}

// Does not check the state, so it can also replay a cell that was open before. The tile unfolds
// along the word, from no width in a horizontal word and from no height in a vertical one.
void GameboardLetterComponent::AnimateReveal(bool isHorizontal) {
  ShowTile();
  const Vec2 flat = isHorizontal ? Vec2{0, 1.25f} : Vec2{1.25f, 0};
  Play(Timeline().Scale(tile_, flat, Vec2{1}, 0.3s, Ease::OutBack));
  PlayParticles();
}

void GameboardLetterComponent::AlreadyFound() {
  if (state_ != State::Revealed) return;
  // The cell may be marked as revealed while its tile still waits in the queue.
  ShowTile();
  Play(Timeline().Pulse(tile_, 1.18f, 0.35s).Wobble(tile_, 9, 0.5s));
}

void GameboardLetterComponent::Complete(int variant) {
  if (state_ == State::Complete || state_ == State::LetterHint) return;
  Enter(State::Complete);
  ShowTile();
  Timeline cheer;
  // Variant 0 starts at once, variant 1 after 0.12 seconds with the opposite wobble, and variant 2
  // after 0.24.
  cheer.At(0.12s * variant).Pulse(tile_, 1.22f, 0.5s).Wobble(tile_, variant % 2 == 0 ? 14.0f : -14.0f, 0.8s);
  Play(cheer.Signal([self = WeakRef<GameboardLetterComponent>(*this)](SceneObject&) {
    if (const auto cell = self.Lock()) cell->PlayParticles();
  }));
}

void GameboardLetterComponent::Highlight(int indexInWord) {
  // A cell that is already highlighted keeps its rhythm when the same word is highlighted again.
  if (state_ != State::Base) return;
  // Set before Enter, which starts the task that reads it. The first letter waits 0.1 seconds, the
  // fourth 0.4.
  highlightDelay_ = HighlightStagger * (indexInWord + 1);
  Enter(State::Highlight);
}

void GameboardLetterComponent::ResetHighlight() {
  if (state_ == State::Highlight) Enter(State::Base);
}

void GameboardLetterComponent::HintLetterSelected(bool selected) {
  if (!IsHidden()) return;
  // The first call alone saves the old state and starts the blink. Later calls switch between the
  // two hint states and must not overwrite what ResetHintLetter returns to.
  if (state_ == State::Base || state_ == State::Highlight) {
    stateBeforeHint_ = state_;
    glowing_ = Blink();
  }
  // Set directly, since Enter would put an end to the blink.
  state_ = selected ? State::LetterHintSelected : State::LetterHint;
  if (selected) Play(Timeline().Pulse(Object(), 1.15f, 0.25s));
}

void GameboardLetterComponent::ResetHintLetter() {
  if (state_ == State::LetterHint || state_ == State::LetterHintSelected) Enter(stateBeforeHint_);
}

void GameboardLetterComponent::Enter(State state) {
  state_ = state;
  glow_->SetAlpha(0);
  // The glow loops have no end of their own, so a change of state has to replace them.
  glowing_ = state == State::Highlight ? PulseWhileHighlighted() : Task<>();
}

// A cell that pays both shows two smaller marks.
void GameboardLetterComponent::ApplyVisuals() {
  const bool isCovered = tile_->Object().IsActive();
  const bool isShared = IsBounty() && IsIncentive();
  const float side = Object().Size().x;
  // In a cell 100 wide, a lone mark is 62 wide and centred. Two marks are about 45 wide, moved by
  // 15 in opposite directions.
  const Vec2 size{side * MarkSize * (isShared ? SharedMarkScale : 1)};
  const Vec2 shift{isShared ? side * SharedMarkShift : 0};
  bountyImage_->Object().Place(anchor::Center, -shift, size).SetActive(IsBounty() && !isCovered);
  incentiveImage_->Object().Place(anchor::Center, shift, size).SetActive(IsIncentive() && !isCovered);
}

void GameboardLetterComponent::ShowTile() {
  tile_->Object().SetActive(true);
  ApplyVisuals();
}

// Cuts short whatever was playing, and so first puts back what that may have moved.
void GameboardLetterComponent::Play(Timeline motion) {
  motion_.Cancel();
  Object().SetScale(1).BringToFront();
  tile_->Object().SetScale(1).SetRotation(0);
  // A reveal cut short during its fade would leave the tile half transparent. The group may be
  // absent.
  if (const auto group = tile_->Object().Get<CanvasGroup>()) group->SetAlpha(1);
  motion_ = Animate(Object(), std::move(motion));
}

void GameboardLetterComponent::PlayParticles() {
  if (setup_.LetterDiscoveredFx) setup_.LetterDiscoveredFx->Emit(SparklesPerLetter, Object().WorldCenter());
}

Task<> GameboardLetterComponent::PulseWhileHighlighted() {
  co_await Delay(highlightDelay_);
  while (true) {
    for (Seconds time{}; time < HighlightFlash; time += FrameLoop::Current().DeltaTime()) {
      glow_->SetAlpha(Swell(time, HighlightFlash));
      co_await NextFrame();
    }
    glow_->SetAlpha(0);
    co_await Delay(HighlightPeriod - HighlightFlash);
  }
}

Task<> GameboardLetterComponent::Blink() {
  for (Seconds time{};; time += FrameLoop::Current().DeltaTime()) {
    // Reads the state in each frame, so selecting a letter gives a steady glow without a new task.
    // Time runs on meanwhile, which keeps the cell in step with the others.
    glow_->SetAlpha(state_ == State::LetterHintSelected ? 1 : BlinkStrength * Swell(time, BlinkPeriod));
    co_await NextFrame();
  }
}

}  // namespace lorvane::game
