// Measures every frame once started, and publishes a report for each batch.
#pragma once

#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "foundation/frame_pace/frame_pace.h"

namespace lorvane::inline foundation {

class FramePaceController final : public AbstractController<FramePaceController>, public IFramePace {
 public:
  using Data = FramePaceData;
  // Seconds of measured frames in one report.
  static constexpr float BatchDuration = 20;

  FramePaceController() { Expose(reports_.Untyped()); }

  void Pause() override { paused_ = true; }
  void Resume() override { paused_ = false; }
  void Stop() override { started_ = false; }
  void Start() override { started_ = true; }
  bool Started() const { return started_; }

 private:
  void InitializeController() override;
  void MeasureFrame();

  Subject<Data> reports_;
  Data batch_;
  bool paused_ = false;
  bool started_ = false;
};

}  // namespace lorvane::inline foundation
