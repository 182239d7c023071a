// A stopwatch of frame time, which runs from its start and publishes its milliseconds once, when stopped.
#pragma once

#include <cstdint>

#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "foundation/streams/stream.h"

namespace lorvane::inline foundation {

// Has no start call, because the watch that implements it is running from construction.
class ITimeWatchLifeCycle {
 public:
  virtual ~ITimeWatchLifeCycle() = default;

  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
};

class ILoadGameStopped : public IStream<std::int64_t> {};

class LoadGameController final : public AbstractController<LoadGameController>,
                                 public ITimeWatchLifeCycle,
                                 public ILoadGameStopped {
 public:
  LoadGameController() { Expose(stop_.Untyped()); }

  void Pause() override { watching_ = false; }
  void Resume() override { watching_ = true; }
  void Stop() override;

  float GetSValue() const { return seconds_; }
  // Drops the fraction instead of rounding: 0.0625 s is 62.5 ms and gives 62.
  std::int64_t GetMsValue() const { return static_cast<std::int64_t>(seconds_ * 1000); }

 private:
  void InitializeController() override;

  Subject<std::int64_t> stop_;
  float seconds_ = 0;
  // Pause and Resume change only this flag, so the seconds counted so far survive a pause.
  bool watching_ = true;
  // Nothing sets this again once Stop has cleared it, so a later Resume adds no time.
  bool running_ = true;
};

}  // namespace lorvane::inline foundation
