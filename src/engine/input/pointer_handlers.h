// The interfaces through which components hear the pointer.
//
// An event starts at the object under the pointer and climbs to the first one with an enabled handler of its
// kind; every such handler on that object is called.
#pragma once

#include "engine/render/geometry.h"

namespace lorvane::inline engine {

// In world space; SceneObject::ToLocal brings a point into an object's own.
struct PointerEvent {
  Vec2 Position{0};
  // Since the previous event.
  Vec2 Delta{0};
  Vec2 PressPosition{0};
  bool Pressed = false;
};

class IPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown: at the release, wherever that is, or when another object's drag takes over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, if the release was over the same object and no drag began.
  virtual void OnPointerClick(const PointerEvent&) {}
  // False while it swallows presses without reacting, as a disabled button does.
  virtual bool IsInteractable() const { return true; }

 protected:
  ~IPressHandler() = default;
};

// Unlike the other events, these reach the object under the pointer and all its ancestors.
class IHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~IHoverHandler() = default;
};

class IDragHandler {
 public:
  // The pointer went down on or below the object, so a drag may follow. Every such ancestor is told.
  virtual void OnDragPossible(const PointerEvent&) {}
  // Asked once the pointer has left the press position; refusing passes the drag to an ancestor.
  virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler {
 public:
  // In notches; y is positive when the wheel turns away from the player.
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace lorvane::inline engine
