// One playing of one timeline: what timeline players, clip players, animators and tweens are made of.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/core/frame_loop.h"

namespace lorvane::inline engine {

// Stops when it is destroyed or assigned over, which its own signals and clips may safely cause.
// An empty playback does nothing.
class Playback {
 public:
  Playback() = default;
  // `bindings` replace the timeline's outputs, as far as they go.
  Playback(std::shared_ptr<const Timeline> timeline, SceneObject& owner,
           const std::vector<Target>& bindings = {});
  Playback(Playback&& other) noexcept = default;
  Playback& operator=(Playback&& other) noexcept;
  ~Playback();

  explicit operator bool() const { return state_ != nullptr; }
  Seconds Time() const;
  bool IsRunning() const;

  // Shows the frame at `time`, and goes on from there if it is running.
  void Show(Seconds time);
  // Moves on with each frame while the owner is on stage; a loop also rests while the owner is inactive.
  void Run(WrapMode wrapMode, Action onEnd = {}, TimeKind timeKind = TimeKind::Scaled);
  // Back to the start, as a series of stills.
  void RunBackwards();
  void Pause();

 private:
  class State;

  std::shared_ptr<State> state_;
};

}  // namespace lorvane::inline engine
