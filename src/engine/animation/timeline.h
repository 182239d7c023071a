// A piece of animation, written as a chain of steps. See docs/animation-and-assets.md.
#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/keyframe_curve.h"
#include "engine/animation/target.h"
#include "engine/animation/timeline_clip.h"
#include "engine/core/callback.h"
#include "engine/core/seconds.h"
#include "engine/render/color.h"

namespace lorvane::inline engine {

// What happens at the end: stay on the last frame and count as playing, start again, or stop.
enum class WrapMode { Hold, Loop, None };

// An ease, or a curve from time 0 to time 1 that gives the share of the way covered.
using Easing = std::variant<Ease, KeyframeCurve>;

//   Timeline().Scale(card, 0.85f, 1, 0.25s, Ease::OutBack).Fade(dim, 0, 0.66f, 0.2s).Then().Activate(button)
//
// Steps begin together, at the cursor, until At or Then moves it. Before the first step on a property begins,
// the property already shows that step's first value. Steps named "...To" start from whatever they find.
class Timeline {
 public:
  Timeline& At(Seconds time);
  // Goes to the end of all that is written so far, plus a pause, which counts in the duration.
  Timeline& Then(Seconds pause = 0s);

  // The object and all below it, through its canvas group, which is added if need be.
  Timeline& Fade(Target target, float from, float to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& FadeTo(Target target, float to, Seconds duration, Easing easing = Ease::Smooth);

  Timeline& Scale(Target target, float from, float to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& Scale(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& ScaleTo(Target target, float to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& ScaleTo(Target target, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);

  // Offsets from where the object rests, wherever its anchors or its layout have put it.
  Timeline& Slide(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& SlideTo(Target target, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);

  // Positions measured from the anchors.
  Timeline& Move(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& MoveTo(Target target, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& MoveInWorldTo(Target target, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);

  // Degrees, counter-clockwise.
  Timeline& Rotate(Target target, float from, float to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& RotateTo(Target target, float to, Seconds duration, Easing easing = Ease::Smooth);

  Timeline& Resize(Target target, Vec2 from, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& ResizeTo(Target target, Vec2 to, Seconds duration, Easing easing = Ease::Smooth);

  // The colour of the object's graphic, and the fill of its image.
  Timeline& Tint(Target target, Color from, Color to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& TintTo(Target target, Color to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& Fill(Target target, float from, float to, Seconds duration, Easing easing = Ease::Smooth);
  Timeline& FillTo(Target target, float to, Seconds duration, Easing easing = Ease::Smooth);

  Timeline& Activate(Target target);
  Timeline& Deactivate(Target target);

  // Grows from nothing, with a small overshoot.
  Timeline& PopIn(Target target, Seconds duration = 0.3s);
  // Swells to `peak` times its size, and back.
  Timeline& Pulse(Target target, float peak, Seconds duration);
  // Swings from side to side, or about its pivot, less each time.
  Timeline& Shake(Target target, float distance, Seconds duration);
  Timeline& Wobble(Target target, float degrees, Seconds duration);

  // Any other number: hands it to `apply` on every frame of the step.
  Timeline& Drive(Callback<void(float)> apply, float from, float to, Seconds duration,
                  Easing easing = Ease::Smooth);
  Timeline& Clip(Target target, std::shared_ptr<TimelineClip> clip, Seconds duration);
  // Called as playing passes the cursor, never for a still. It may take the object that plays the timeline.
  Timeline& Signal(Callback<void(SceneObject&)> signal);
  // All the steps of another timeline, from the cursor on.
  Timeline& Add(const Timeline& other);

  Seconds Duration() const { return duration_; }
  // The distinct targets, in the order they were first named.
  const std::vector<Target>& Outputs() const { return outputs_; }
  // Whether both move the same property of the same object.
  bool CompetesWith(const Timeline& other) const;

  // The first clip of a kind, or null.
  template <class T>
  T* FindClip() const {
    for (const Step& step : steps_) {
      const auto* clip = std::get_if<std::shared_ptr<TimelineClip>>(&step.Action);
      if (T* found = clip ? dynamic_cast<T*>(clip->get()) : nullptr) return found;
    }
    return nullptr;
  }

 private:
  friend class Playback;

  struct Motion {
    AnimatedProperty Property;
    std::optional<AnimatedValue> From;
    AnimatedValue To;
    Easing Pace;

    AnimatedValue ValueAt(const AnimatedValue& from, float progress) const;
  };
  struct Step {
    std::size_t Output;
    Seconds Start;
    Seconds Duration;
    std::variant<Motion, std::shared_ptr<TimelineClip>> Action;
  };
  struct Cue {
    Seconds Time;
    Callback<void(SceneObject&)> Raise;
  };

  Timeline& AddMotion(const Target& target, Motion motion, Seconds duration);
  Timeline& AddStep(Step step);
  Timeline& AddCue(Cue cue);
  std::size_t OutputOf(const Target& target);
  static bool MoveSameProperty(const Step& left, const Step& right);

  std::vector<Target> outputs_;
  std::vector<Step> steps_;  // both in order of time
  std::vector<Cue> cues_;
  Seconds cursor_{};
  Seconds duration_{};
};

}  // namespace lorvane::inline engine
