// A grade reached at the end of a level, for analytics.
#pragma once

#include <cstdint>

#include "data/level/level_data.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

// Holds the level by value, so a listener does not depend on the caller's object.
struct BadgeUnlocked {
  std::int64_t Grade = 0;
  data::LevelData LevelData;
};

class IBadgeUnlockedStream : public IStream<BadgeUnlocked> {};

// Kept apart from IBadgeUnlockedStream, so code that reports a grade need not depend on the
// listening side.
class IBadgeUnlockedSubject {
 public:
  virtual ~IBadgeUnlockedSubject() = default;
  virtual void UnlockBadge(std::int64_t grade, const data::LevelData& level) = 0;
};

// One object serves both sides: what UnlockBadge receives goes out to the stream's listeners.
class BadgeUnlockedStream final : public SubjectStream<IBadgeUnlockedStream>, public IBadgeUnlockedSubject {
 public:
  void UnlockBadge(std::int64_t grade, const data::LevelData& level) override { OnNext({grade, level}); }
};

}  // namespace lorvane::contracts
