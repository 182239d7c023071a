/*
 * Joins input, layout and motion: pointer and wheel handlers tell motion_ what was asked, and
 * LateUpdate turns that into a placed panel. Its order matters, since the limit needs finished
 * layout, the motion needs the limit, and listeners are told last, once the content is in place.
 */
#include "engine/ui/scroller.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace lorvane::inline engine {
namespace {

constexpr double WheelStep = 180;

}  // namespace

void Scroller::SetOffset(double offset) {
  if (Stage* stage = GetStage()) stage->UpdateLayout();
  UpdateLimit();
  motion_.JumpTo(offset);
}

double Scroller::NormalizedOffset() const {
  return motion_.Limit() > 0 ? std::clamp(motion_.Offset() / motion_.Limit(), 0.0, 1.0) : 0;
}

void Scroller::SetNormalizedOffset(double fraction) {
  // Called for the fresh limit it brings, which the next line multiplies by.
  SetOffset(0);
  motion_.JumpTo(fraction * motion_.Limit());
}

void Scroller::OnAdded() {
  Object().Add<Mask>();
  Object().Add<HitArea>();
}

void Scroller::LateUpdate() {
  GetStage()->UpdateLayout();
  UpdateLimit();
  motion_.Advance(FrameLoop::Current().UnscaledDeltaTime().count());
  PlaceContent();
  if (std::exchange(reportedOffset_, Offset()) != Offset()) positionChanged_.OnNext(NormalizedOffset());
}

void Scroller::OnDisable() {
  motion_.EndDrag();
  // Jumping to its own offset ends any coasting or glide and brings an overshoot back within the
  // ends at once.
  motion_.JumpTo(Offset());
}

// Content that fits stays put, so that a slightly unsteady tap on it is still a tap.
bool Scroller::AcceptsDrag(const PointerEvent&) const {
  return motion_.Limit() > 0 && GroupsAllowInteraction(Object());
}

void Scroller::OnDrag(const PointerEvent& event) {
  const Vec2 moved = Object().LocalToWorld().Inverse().ApplyToVector(event.Delta);
  motion_.DragBy(direction_ == Axis::Vertical ? moved.y : -moved.x);
}

void Scroller::OnWheel(Vec2 notches) {
  const float forward = direction_ == Axis::Vertical ? -notches.y : notches.x - notches.y;
  if (GroupsAllowInteraction(Object())) motion_.GlideBy(forward * WheelStep);
}

}  // namespace lorvane::inline engine
