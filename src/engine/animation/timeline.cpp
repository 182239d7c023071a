/*
 * Builds the description that a Playback plays. Each building call places a motion, clip or cue at
 * cursor_; At and Then move the cursor and the other calls leave it, so calls in a row start
 * together. AddStep and AddCue keep their lists sorted by time, which playback relies on to stop
 * early. Targets are kept once in outputs_ and steps refer to them by index, so that a playback
 * can put other objects in their place.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>

namespace lorvane::inline engine {
namespace {

using Property = AnimatedProperty;

// Stands for a missing start value: playback reads whatever the object has when the motion gets
// its first frame.
constexpr std::nullopt_t Found = std::nullopt;

// A curve is read with progress as its time, so its keys belong between 0 and 1. The result may
// lie outside that range.
float Share(const Easing& easing, float progress) {
  if (const auto* curve = std::get_if<KeyframeCurve>(&easing)) return curve->Evaluate(progress);
  return Eased(std::get<Ease>(easing), progress);
}

// Ends at 0, so the target comes back to the start value. With a distance of 20 it swings to 20,
// -16, 10, -5 and 0.
KeyframeCurve DyingSwing() {
  return {{0, 0}, {0.125f, 1}, {0.35f, -0.8f}, {0.575f, 0.5f}, {0.8f, -0.25f}, {1, 0}};
}

// Hands each frame's number to a callback. Being a clip and not a motion, it goes unnoticed by
// CompetesWith.
class DrivenNumber final : public TimelineClip {
 public:
  DrivenNumber(Callback<void(float)> apply, float from, float to, Easing easing)
      : apply_(std::move(apply)), from_(from), to_(to), easing_(std::move(easing)) {}

  void Process(const ClipFrame& frame) override {
    apply_(std::lerp(from_, to_, Share(easing_, frame.Progress())));
  }

 private:
  Callback<void(float)> apply_;
  float from_;
  float to_;
  Easing easing_;
};

}  // namespace

Timeline& Timeline::At(Seconds time) {
  cursor_ = time;
  // Even with nothing added afterwards, At(3s) makes a 2s timeline last 3s, so a closing pause
  // counts.
  duration_ = std::max(duration_, time);
  return *this;
}

// Counts from the end of everything so far, not from the cursor: after a fade of 0.3s and a move
// of 0.5s, both from 0, Then(0.1s) goes to 0.6s.
Timeline& Timeline::Then(Seconds pause) { return At(duration_ + pause); }

// With a start value given, the target already shows it while the motion waits for its turn,
// unless an earlier step moves the same property.
Timeline& Timeline::Fade(Target target, float from, float to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Alpha, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)},
                   duration);
}

// Without a start value, the target is left as it is until the motion first runs.
Timeline& Timeline::FadeTo(Target target, float to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Alpha, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::Scale(Target target, float from, float to, Seconds duration, Easing easing) {
  return Scale(std::move(target), Vec2{from}, Vec2{to}, duration, std::move(easing));
}

Timeline& Timeline::ScaleTo(Target target, float to, Seconds duration, Easing easing) {
  return ScaleTo(std::move(target), Vec2{to}, duration, std::move(easing));
}

Timeline& Timeline::Scale(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Scale, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)},
                   duration);
}

Timeline& Timeline::ScaleTo(Target target, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Scale, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

// Works on the offset from the resting place, so it goes along with a layout that moves the
// target; Move writes the position itself.
Timeline& Timeline::Slide(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Offset, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)},
                   duration);
}

Timeline& Timeline::SlideTo(Target target, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Offset, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::Move(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(
      target, {Property::Position, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::MoveTo(Target target, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Position, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::MoveInWorldTo(Target target, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::WorldPosition, Found, ToAnimatedValue(to), std::move(easing)},
                   duration);
}

// Angles are blended as plain numbers: from 350 to 10 turns back through 340 degrees, not forwards
// through 20.
Timeline& Timeline::Rotate(Target target, float from, float to, Seconds duration, Easing easing) {
  return AddMotion(
      target, {Property::Rotation, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::RotateTo(Target target, float to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Rotation, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::Resize(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Size, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)},
                   duration);
}

Timeline& Timeline::ResizeTo(Target target, Vec2 to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Size, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::Tint(Target target, Color from, Color to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Tint, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)},
                   duration);
}

Timeline& Timeline::TintTo(Target target, Color to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Tint, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

Timeline& Timeline::Fill(Target target, float from, float to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Fill, ToAnimatedValue(from), ToAnimatedValue(to), std::move(easing)},
                   duration);
}

Timeline& Timeline::FillTo(Target target, float to, Seconds duration, Easing easing) {
  return AddMotion(target, {Property::Fill, Found, ToAnimatedValue(to), std::move(easing)}, duration);
}

// The start value of 0 keeps the target inactive until this moment comes: after At(1s), it is
// hidden from the first frame to 1s. Deactivate keeps it active in the same way.
Timeline& Timeline::Activate(Target target) {
  return AddMotion(target, {Property::Active, ToAnimatedValue(0), ToAnimatedValue(1), Ease::Linear}, 0s);
}

Timeline& Timeline::Deactivate(Target target) {
  return AddMotion(target, {Property::Active, ToAnimatedValue(1), ToAnimatedValue(0), Ease::Linear}, 0s);
}

Timeline& Timeline::PopIn(Target target, Seconds duration) {
  // The ease overshoots, so the scale reaches about 1.1 before it settles at 1.
  return Scale(std::move(target), 0, 1, duration, Ease::OutBack);
}

Timeline& Timeline::Pulse(Target target, float peak, Seconds duration) {
  // The curve returns to 0, so the scale ends at 1 again. A peak of 1.2 over 0.5s is reached at
  // 0.2s.
  return Scale(std::move(target), 1, peak, duration, KeyframeCurve{{0, 0}, {0.4f, 1}, {1, 0}});
}

Timeline& Timeline::Shake(Target target, float distance, Seconds duration) {
  return Slide(std::move(target), {0, 0}, {distance, 0}, duration, DyingSwing());
}

Timeline& Timeline::Wobble(Target target, float degrees, Seconds duration) {
  // Swings about 0 degrees and ends there, whatever angle the target had before.
  return Rotate(std::move(target), 0, degrees, duration, DyingSwing());
}

Timeline& Timeline::Drive(Callback<void(float)> apply, float from, float to, Seconds duration,
                          Easing easing) {
  // A step is passed over when its target is gone; Self ties this one to the object that plays the
  // timeline.
  return Clip(Target::Self(), std::make_shared<DrivenNumber>(std::move(apply), from, to, std::move(easing)),
              duration);
}

Timeline& Timeline::Clip(Target target, std::shared_ptr<TimelineClip> clip, Seconds duration) {
  // The clip is shared, not copied: all playbacks of this timeline, and timelines it is added to,
  // use the same clip object and whatever state it holds.
  return AddStep({OutputOf(target), cursor_, duration, std::move(clip)});
}

Timeline& Timeline::Signal(Callback<void(SceneObject&)> signal) {
  return AddCue({cursor_, std::move(signal)});
}

Timeline& Timeline::Add(const Timeline& other) {
  for (const Step& step : other.steps_) {
    // Indices count within one timeline, so the target is looked up in the other and numbered anew
    // here. A step at 0.2s added with the cursor at 1s starts at 1.2s.
    AddStep({OutputOf(other.outputs_[step.Output]), cursor_ + step.Start, step.Duration, step.Action});
  }
  for (const Cue& cue : other.cues_) AddCue({cursor_ + cue.Time, cue.Raise});
  // The other timeline may end in a pause that none of its steps covers.
  duration_ = std::max(duration_, cursor_ + other.duration_);
  return *this;
}

bool Timeline::CompetesWith(const Timeline& other) const {
  return std::ranges::any_of(steps_, [&](const Step& mine) {
    return std::ranges::any_of(other.steps_, [&](const Step& theirs) {
      // Compares the targets themselves, as the same index can mean different objects in two
      // timelines. Times play no part: motions of one property compete even if they would not
      // overlap.
      return MoveSameProperty(mine, theirs) && outputs_[mine.Output] == other.outputs_[theirs.Output];
    });
  });
}

AnimatedValue Timeline::Motion::ValueAt(const AnimatedValue& from, float progress) const {
  const float share = Share(Pace, progress);
  AnimatedValue value;
  std::ranges::transform(from, To, value.begin(),
                         [share](float a, float b) { return std::lerp(a, b, share); });
  return value;
}

Timeline& Timeline::AddMotion(const Target& target, Motion motion, Seconds duration) {
  return AddStep({OutputOf(target), cursor_, duration, std::move(motion)});
}

Timeline& Timeline::AddStep(Step step) {
  // A negative duration counts as none; otherwise the step would end before it starts.
  step.Duration = std::max<Seconds>(step.Duration, 0s);
  duration_ = std::max(duration_, step.Start + step.Duration);
  // Goes behind steps with the same start, so they run in the order they were added and the last
  // one to write a property wins.
  const auto place = std::ranges::upper_bound(steps_, step.Start, {}, &Step::Start);
  steps_.insert(place, std::move(step));
  return *this;
}

Timeline& Timeline::AddCue(Cue cue) {
  // duration_ needs no change here, because At has already stretched it as far as the cursor.
  const auto place = std::ranges::upper_bound(cues_, cue.Time, {}, &Cue::Time);
  cues_.insert(place, std::move(cue));
  return *this;
}

std::size_t Timeline::OutputOf(const Target& target) {
  // Equal targets share one index, so steps on the same object can be matched by index alone. The
  // order of first use decides which output each binding of a playback replaces.
  const auto index = static_cast<std::size_t>(std::ranges::find(outputs_, target) - outputs_.begin());
  if (index == outputs_.size()) outputs_.push_back(target);
  return index;
}

// False as soon as either step is a clip, since what a clip changes cannot be told from here.
bool Timeline::MoveSameProperty(const Step& left, const Step& right) {
  const auto* first = std::get_if<Motion>(&left.Action);
  const auto* second = std::get_if<Motion>(&right.Action);
  return first && second && first->Property == second->Property;
}

}  // namespace lorvane::inline engine
