// Whether watering cans are in use on screen; the header shows their counter meanwhile.
#pragma once

#include "engine/core/reactive_property.h"
#include "foundation/streams/stream.h"

namespace lorvane::contracts {

// Replays its state.
class IWateringCanProcessInUse : public IStream<bool> {
 public:
  virtual void StartProcess() = 0;
  virtual void StopProcess() = 0;
};

class WateringCanProcessInUse final : public IWateringCanProcessInUse {
 public:
  WateringCanProcessInUse() { Expose(inUse_.Untyped()); }

  void StartProcess() override { inUse_.SetValueAndForceNotify(true); }
  void StopProcess() override { inUse_.SetValueAndForceNotify(false); }

 private:
  ReactiveProperty<bool> inUse_;
};

}  // namespace lorvane::contracts
