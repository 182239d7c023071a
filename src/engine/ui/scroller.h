// The base of whatever scrolls: a masked viewport that follows drags and the wheel along one axis.
#pragma once

#include "engine/core/subject.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_motion.h"

namespace lorvane::inline engine {

class Scroller : public Component, public IDragHandler, public IWheelHandler {
 public:
  // How far the content has moved up, or to the left.
  double Offset() const { return motion_.Offset(); }
  virtual void SetOffset(double offset);
  // From 0 at the start to 1 at the end.
  double NormalizedOffset() const;
  void SetNormalizedOffset(double fraction);
  void StopMovement() { motion_.Stop(); }
  // The normalized offset, in each frame where the content has moved.
  Observable<double> ScrollPositionChanged() { return positionChanged_; }

 protected:
  explicit Scroller(Axis direction) : direction_(direction) {}

  virtual double ContentLength() const = 0;
  // Puts the content where the offset says. Called in every frame.
  virtual void PlaceContent() = 0;

  Axis Direction() const { return direction_; }
  float ViewportLength() const { return Along(Object().Size(), direction_); }
  ScrollMotion& Motion() { return motion_; }
  void UpdateLimit() { motion_.SetLimit(ContentLength() - ViewportLength()); }

  void OnAdded() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void OnDragPossible(const PointerEvent&) override { motion_.Stop(); }
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent&) override { motion_.BeginDrag(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { motion_.EndDrag(); }
  void OnWheel(Vec2 notches) override;

  Axis direction_;
  ScrollMotion motion_;
  double reportedOffset_ = 0;
  Subject<double> positionChanged_;
};

}  // namespace lorvane::inline engine
