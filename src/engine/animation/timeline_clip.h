// The base of a stretch of timeline that runs code of its own.
#pragma once

#include "engine/core/seconds.h"

namespace lorvane::inline engine {

class SceneObject;

struct ClipFrame {
  SceneObject& Object;  // the clip's target
  Seconds Time;         // since the clip began, never past its end
  Seconds Duration;
  Seconds DeltaTime;  // how much of the clip has played since its last frame; zero for a still

  float Progress() const { return Duration > 0s ? static_cast<float>(Time / Duration) : 1; }
};

class TimelineClip {
 public:
  virtual ~TimelineClip() = default;

  // Before the first frame of the whole timeline.
  virtual void OnTimelineStart() {}
  // A clip is never skipped, however long a frame takes: its last frame is at its very end.
  virtual void Process(const ClipFrame& frame) = 0;
  // Right after that last frame.
  virtual void OnFinished() {}
  // The timeline has ended, or was stopped, replaced or destroyed.
  virtual void OnTimelineStop() {}
};

}  // namespace lorvane::inline engine
