/*
 * Shows a message, a dotted path through a word's tiles and a hand that keeps tracing them. Show
 * stores the path and starts both parts, each with its own delay. Suspend hides everything but
 * keeps the path, so Resume can start again at once; Stop clears the path, which turns a later
 * Resume into no more than another Suspend.
 */
#include "game/rack/rack_tutorial.h"

#include "engine/animation/timeline.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localized_label.h"
#include "engine/ui/label.h"
#include "engine/ui/line.h"
#include "game/rack/rack_selection.h"

namespace lorvane::game {
namespace {

constexpr Seconds FadeDuration{0.5};
constexpr Seconds HandAlphaTransitionDuration{1};
constexpr Seconds HandMoveTransitionDuration{1.5};

}  // namespace

void RackTutorial::Show(RackTiles path, LocalizedString message, Seconds fadeDelay, Seconds handDelay) {
  path_ = std::move(path);
  ShowText(*parts_.Message, std::move(message));
  Begin(fadeDelay, handDelay);
}

void RackTutorial::Suspend() {
  // The loop goes before its tween, because it would otherwise start a new hand motion at its next
  // round.
  handLoop_ = {};
  handMotion_.Cancel();
  fading_.Cancel();
  parts_.Hand->SetActive(false);
  parts_.Bubble->SetActive(false);
  parts_.Dots->Object().SetActive(false);
}

void RackTutorial::Resume() { Begin(0s, 0s); }

void RackTutorial::Stop() {
  path_.clear();
  Suspend();
}

void RackTutorial::Begin(Seconds fadeDelay, Seconds handDelay) {
  // Begin may be called while the tutorial is showing, so it first clears the old motions and
  // hides the hand until its delay has passed.
  Suspend();
  if (path_.empty()) return;
  parts_.Dots->SetPoints(PointsThrough(path_, parts_.Dots->Object()));
  fading_ = Animate(Object(), Timeline()
                                  .At(fadeDelay)
                                  .Activate(parts_.Bubble)
                                  .Activate(parts_.Dots)
                                  .Fade(parts_.Bubble, 0, 1, FadeDuration)
                                  .Fade(parts_.Dots, 0, 1, FadeDuration));
  handLoop_ = LoopHand(handDelay);
}

Timeline RackTutorial::HandSequence() const {
  Timeline sequence;
  sequence.Activate(parts_.Hand).Fade(parts_.Hand, 0, 1, HandAlphaTransitionDuration);
  // Starts at the second tile, as LoopHand has already put the hand on the first. A path of three
  // tiles takes 1 + 2 × 1.5 + 1 = 5 s.
  for (std::size_t i = 1; i < path_.size(); ++i) {
    sequence.Then().MoveInWorldTo(parts_.Hand, path_[i]->Object().WorldCenter(), HandMoveTransitionDuration);
  }
  return sequence.Then().FadeTo(parts_.Hand, 0, HandAlphaTransitionDuration);
}

Task<> RackTutorial::LoopHand(Seconds delay) {
  co_await Delay(delay);
  while (true) {
    // Begin starts the loop only for a path that is not empty, so front is valid. The positions
    // are read anew each round, so the hand follows tiles that have moved since.
    parts_.Hand->SetWorldPosition(path_.front()->Object().WorldCenter());
    const Timeline sequence = HandSequence();
    handMotion_ = Animate(parts_.Hand, sequence);
    co_await Delay(sequence.Duration());
  }
}

}  // namespace lorvane::game
