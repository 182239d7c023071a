// What the daily puzzle shares with the board, analytics and achievements.
#pragma once

#include "contracts/pushable_stream.h"
#include "engine/core/date_time.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

// The shares of a puzzle's words whose star must be collected to earn one, two and three stars.
struct DailyPuzzleSettings {
  float step1Threshold = 0;
  float step2Threshold = 0;
  float step3Threshold = 0;
};

// The day whose stars have just been stored.
class IDailyPuzzleScoreUpdateStream : public IPushableStream<DateTime> {};
class DailyPuzzleScoreUpdateStream final : public SubjectStream<IDailyPuzzleScoreUpdateStream> {};

class IDailyPuzzleProgress {
 public:
  virtual ~IDailyPuzzleProgress() = default;
  // Whether every day of the date's month has a star.
  virtual bool HasPlayerPlayedAllMonthPuzzles(DateTime month) const = 0;
};

}  // namespace lorvane::contracts
