// Reports on how smoothly the game runs.
#pragma once

#include <string>

#include "foundation/streams/stream.h"

namespace lorvane::inline foundation {

// Frames counted by how long they took.
struct FramePaceData {
  int UltraLow = 0;
  int Low = 0;
  int MediumLow = 0;
  int Acceptable = 0;
  int Perfect = 0;
  // In seconds: the longest frame, and all of them together.
  float Max = 0;
  float Duration = 0;

  void Count(float frameSeconds);
  int Total() const { return UltraLow + Low + MediumLow + Acceptable + Perfect; }
  float Avg() const { return Duration / static_cast<float>(Total()); }
  std::string ToString() const;
};

class IFramePace : public IStream<FramePaceData> {
 public:
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Discards the running batch at the next frame.
  virtual void Stop() = 0;
  virtual void Start() = 0;
};

}  // namespace lorvane::inline foundation
