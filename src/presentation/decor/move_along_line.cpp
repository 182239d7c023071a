/*
 * Counts round trips, turns their fraction into a place along the line, and sets position and
 * scale from it.
 */
#include "presentation/decor/move_along_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_loop.h"

namespace lorvane::presentation {

float MoveAlongLine::PositionAtPhase(float phase) const {
  // With a Duration of 2 and a pause of 0.5 a cycle is 5 seconds: at phase 0.7 the time is 3.5, 1
  // second past the turn, and the curve is read at 0.5.
  const float time = CycleLength() * phase;
  const float sinceTurn = time - CycleLength() / 2;
  if (time < settings_.Duration) return settings_.MoveCurve.Evaluate(time / settings_.Duration);
  if (sinceTurn < 0) return 1;
  return sinceTurn < settings_.Duration ? settings_.MoveCurve.Evaluate(1 - sinceTurn / settings_.Duration)
                                        : 0;
}

void MoveAlongLine::Apply(float t) {
  if (!settings_.Line) return;
  Object()
      .SetWorldPosition(settings_.Line->GetPointAlongLine(t) + settings_.PositionOffset)
      .SetScale(baseScale_ * settings_.ScaleCurve.Evaluate(t));
}

void MoveAlongLine::Start() {
  baseScale_ = Object().Scale();
  if (CycleLength() > 0) ShowPhase();
}

void MoveAlongLine::Update() {
  if (!settings_.PlayOnStart || CycleLength() <= 0) return;
  cyclesRun_ += FrameLoop::Current().DeltaTime().count() / CycleLength();
  // A whole trip wraps back to the starting phase, so a single run ends where it began.
  if (!settings_.Loop) cyclesRun_ = std::min(cyclesRun_, 1.0);
  ShowPhase();
}

void MoveAlongLine::ShowPhase() {
  // With those times, a StartNormalized of 0.5 is a phase of 0.2.
  const float start = settings_.Duration * std::clamp(settings_.StartNormalized, 0.f, 1.f) / CycleLength();
  Apply(PositionAtPhase(static_cast<float>(std::fmod(start + cyclesRun_, 1.0))));
}

}  // namespace lorvane::presentation
