// One cell of the board. Its state decides which requests it honours, so callers need not keep track.
#pragma once

#include <string>

#include "data/level/board_letter_data.h"
#include "engine/animation/tween.h"
#include "engine/core/subject.h"
#include "engine/core/task.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {
class Image;
class Label;
class ParticleSystem;
class Pictures;
}  // namespace lorvane::inline engine
namespace lorvane::presentation {
class Plate;
}

namespace lorvane::game {

class GameboardLetterComponent final : public Component, public data::IBoardCellView, public IPressHandler {
 public:
  enum class State { Base, Highlight, Revealed, Complete, LetterHint, LetterHintSelected };

  struct Setup {
    std::string Letter;
    // Smaller letters, to leave room for the accents that this level has.
    bool HasEmphasis = false;
    bool IsBounty = false;
    Ref<ParticleSystem> LetterDiscoveredFx;
  };

  GameboardLetterComponent(Pictures& pictures, Setup setup) : pictures_(pictures), setup_(std::move(setup)) {}

  // The centre is in fractions of the parent, from its top left corner.
  void SetInPlace(Vec2 center, float side);

  void SetBounty() override;
  void SetIncentive(data::IncentiveTheme theme) override;
  void ClearIncentive();
  bool IsBounty() const { return setup_.IsBounty; }
  bool IsIncentive() const override { return incentive_.has_value(); }

  bool IsHidden() const { return state_ != State::Revealed && state_ != State::Complete; }
  bool CanReveal() const { return IsHidden() && state_ != State::LetterHint; }
  bool IsPlaying() const { return motion_.IsRunning(); }

  // With no motion, for a level that is resumed.
  void Reveal();
  void RevealClue();
  // Counts as revealed from now on, and shows it at AnimateReveal.
  void MarkRevealed();
  void AnimateReveal(bool isHorizontal);
  void AlreadyFound();
  // `variant` is below CompleteAnimationsCount.
  void Complete(int variant);

  // Lights up every few seconds, a little after the cells before it in its word.
  void Highlight(int indexInWord);
  void ResetHighlight();
  // Blinks while the player chooses a letter. Cells that start together blink in step.
  void HintLetterSelected(bool selected);
  void ResetHintLetter();

  Observable<Unit> OnPointerDownAsObservable() const { return pressed_; }

  static constexpr int CompleteAnimationsCount = 3;

 private:
  void OnAdded() override;
  void OnPointerDown(const PointerEvent&) override { pressed_.OnNext(); }

  void Enter(State state);
  void ApplyVisuals();
  void ShowTile();
  void Play(Timeline motion);
  void PlayParticles();
  Task<> PulseWhileHighlighted();
  Task<> Blink();

  Pictures& pictures_;
  Setup setup_;
  std::optional<data::IncentiveTheme> incentive_;
  State state_ = State::Base;
  State stateBeforeHint_ = State::Base;
  Seconds highlightDelay_{};

  Ref<presentation::Plate> empty_;
  Ref<presentation::Plate> glow_;
  Ref<presentation::Plate> tile_;
  Ref<Label> letter_;
  Ref<Image> bountyImage_;
  Ref<Image> incentiveImage_;

  Tween motion_;
  Task<> glowing_;
  Subject<Unit> pressed_;
};

}  // namespace lorvane::game
