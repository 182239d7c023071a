// The wall clock. It is injected, so that tests and replays can set the time.
#pragma once

#include "engine/core/date_time.h"

namespace lorvane::inline engine {

// Conversions by the process's time zone (TZ). The two ends of the calendar clamp instead of throwing.
DateTime ToLocalTime(DateTime utc);
DateTime ToUniversalTime(DateTime local);

class IClock {
 public:
  virtual ~IClock() = default;

  virtual DateTime UtcNow() const = 0;

  // The local time, and the local day's midnight.
  DateTime Now() const { return ToLocalTime(UtcNow()); }
  DateTime Today() const { return Now().Date(); }
};

class SystemClock final : public IClock {
 public:
  DateTime UtcNow() const override;
};

// Moves only when told.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(DateTime localNow = {2026, 3, 2, 10, 0, 0}) { SetNow(localNow); }

  DateTime UtcNow() const override { return utcNow_; }

  void SetUtcNow(DateTime utc) { utcNow_ = utc; }
  void SetNow(DateTime local) { utcNow_ = ToUniversalTime(local); }
  void Advance(std::chrono::duration<double> duration) { utcNow_ += duration; }

 private:
  DateTime utcNow_;
};

}  // namespace lorvane::inline engine
