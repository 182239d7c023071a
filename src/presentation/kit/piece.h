// What the kit's builders return: a light handle that places what was built, and converts to the Refs that
// exposers keep.
#pragma once

#include <concepts>
#include <string>

#include "engine/scene/scene_object.h"

namespace lorvane::inline engine {
class CanvasGroup;
}

namespace lorvane::presentation {

class PieceBase {
 public:
  // The whole piece: the thing to show, hide or animate.
  SceneObject& Object() const { return *object_; }
  operator Ref<SceneObject>() const { return object_; }
  // For fading it. Added at the first call.
  Ref<CanvasGroup> Group() const;

 protected:
  explicit PieceBase(SceneObject& object) : object_(object) {}

  void Fix(Axis axis, float length) const;
  void Flex(Axis axis, float share) const;
  void FlexAlongParent(float share) const;
  void PinAt(Vec2 anchor, Vec2 pivot, Vec2 offset) const;
  void FitToContent(Axis axis) const;

  Ref<SceneObject> object_;
};

template <class Self>
class Piece : public PieceBase {
 public:
  // The last part of its path, by which the driver finds it.
  Self Named(std::string name) const {
    Object().SetName(std::move(name));
    return Me();
  }
  Self Hidden() const {
    Object().SetActive(false);
    return Me();
  }

  Self Width(float width) const {
    Fix(Axis::Horizontal, width);
    return Me();
  }
  Self Height(float height) const {
    Fix(Axis::Vertical, height);
    return Me();
  }
  Self Size(float width, float height) const { return Width(width).Height(height); }
  Self Size(float side) const { return Size(side, side); }
  // Takes a share of the room that the others in its row or column leave.
  Self Grow(float share = 1) const {
    FlexAlongParent(share);
    return Me();
  }
  Self FillWidth() const {
    Flex(Axis::Horizontal, 1);
    return Me();
  }
  Self FillHeight() const {
    Flex(Axis::Vertical, 1);
    return Me();
  }
  // For the root of a list row whose height depends on what it holds.
  Self FitHeight() const {
    FitToContent(Axis::Vertical);
    return Me();
  }

  // These three take it out of its parent's layout. Pin keeps it inside the parent, against that anchor
  // point.
  Self Pin(Vec2 anchor, Vec2 offset = {}) const {
    PinAt(anchor, anchor, offset);
    return Me();
  }
  // Centres it on that point of the parent, as a badge on a corner.
  Self Straddle(Vec2 anchor, Vec2 offset = {}) const {
    PinAt(anchor, anchor::Center, offset);
    return Me();
  }
  Self Cover(Insets margins = {}) const {
    Object().SetIgnoresLayout().Stretch(margins);
    return Me();
  }

 protected:
  using PieceBase::PieceBase;
  const Self& Me() const { return static_cast<const Self&>(*this); }
};

// A piece built around one component, which `->` reaches.
template <class Self, class T>
class ComponentPiece : public Piece<Self> {
 public:
  ComponentPiece(SceneObject& whole, Ref<T> component)
      : Piece<Self>(whole), component_(std::move(component)) {}

  T* operator->() const { return &*component_; }
  T& operator*() const { return *component_; }
  template <class U>
    requires std::convertible_to<T*, U*>
  operator Ref<U>() const {
    return component_;
  }

 protected:
  Ref<T> component_;
};

template <class T>
class Control final : public ComponentPiece<Control<T>, T> {
 public:
  using ComponentPiece<Control, T>::ComponentPiece;
};

}  // namespace lorvane::presentation
