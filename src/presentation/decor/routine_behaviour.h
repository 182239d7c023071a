// The base of decorations that follow a script for as long as they show.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace lorvane::presentation {

class RoutineBehaviour : public Component {
 protected:
  // Begins when the component starts, and afresh each time it is enabled again; cancelled when it is
  // disabled.
  virtual Task<> Routine(CancellationToken token) = 0;

  // Calls `step` in every frame with the progress from 0 to 1. Takes a frame at least, so loops cannot hang.
  static Task<> Over(float seconds, Callback<void(float)> step, CancellationToken token);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override { running_.Cancel(); }

 private:
  CancellationSource running_;
  bool hasStarted_ = false;
};

}  // namespace lorvane::presentation
