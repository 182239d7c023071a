// How a scrolled offset moves: with the finger, coasting after it, and springing back from beyond the ends.
#pragma once

#include <optional>

namespace lorvane::inline engine {

// The offset runs from 0 to the limit. Doubles keep a very long list smooth at its far end.
class ScrollMotion {
 public:
  double Offset() const { return offset_; }
  double Limit() const { return limit_; }
  double Velocity() const { return velocity_; }
  bool IsDragging() const { return dragging_; }

  // At rest the offset stays within the new limit; in motion it springs back.
  void SetLimit(double limit);
  void JumpTo(double offset);
  // Moves the offset and wherever it is heading, for content that grew or shrank before the view.
  void Shift(double distance);
  // Eases over this distance, which adds up with what is left of the previous glide.
  void GlideBy(double distance);
  void Stop();

  void BeginDrag();
  void DragBy(double distance);
  void EndDrag() { dragging_ = false; }

  void Advance(double seconds);

 private:
  double Clamped(double offset) const;
  void EaseTo(double target, double seconds);
  void Coast(double seconds);

  double offset_ = 0;
  double limit_ = 0;
  double velocity_ = 0;
  double draggedThisFrame_ = 0;
  std::optional<double> glideTarget_;
  bool dragging_ = false;
};

}  // namespace lorvane::inline engine
