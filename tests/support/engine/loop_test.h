// The base of every test that waits, subscribes or logs: a frame loop to step by hand and a captured log.
#pragma once

#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log_capture.h"
#include "engine/core/task.h"

namespace lorvane {

// A logged error fails the test, unless the test has claimed it with Log.TakeErrors().
class LoopTest : public testing::Test {
 public:
  static constexpr Seconds FrameTime{1.0 / 60};

  LoopTest();
  ~LoopTest() override;
  // Ends the tasks while the members of the derived fixture, which they may use, are still there.
  void TearDown() override { Tasks.End(); }

  void StepFrames(int frames = 1);
  // Steps whole frames until this much real time has passed.
  void Advance(Seconds duration);
  // Steps until the condition holds. False if it still does not after `limit` of frame time.
  [[nodiscard]] bool StepUntil(const Callback<bool()>& condition, Seconds limit = 60s);

  // Steps until the task is done; returns its result or throws its error.
  template <class T>
  T Await(Task<T> task, Seconds limit = 60s) {
    if (!StepUntil([&] { return task.IsDone(); }, limit)) throw std::runtime_error("The task never ended");
    if constexpr (std::is_void_v<T>) {
      task.Result();
    } else {
      return std::move(task.Result());
    }
  }

  log::Capture Log;
  FrameLoop Loop;
  TaskScope Tasks;

 private:
  FrameLoop::Scope current_{Loop};
  log::Level consoleLevel_;
};

}  // namespace lorvane
