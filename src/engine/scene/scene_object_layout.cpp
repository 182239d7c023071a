/*
 * Works out the size and place of objects and arranges them when something changes. The setters
 * store anchors, pivot and size delta, Resize turns these into a size and hands it down the tree,
 * and MarkLayoutDirty leaves flags up to the root. Arrange later follows the flags down and runs
 * the controllers, for which Measure caches each object's wishes and PlaceAlong sets the outcome.
 * World transforms are not stored but multiplied up the parent chain on each call.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace lorvane::inline engine {
namespace {

std::size_t IndexOf(Axis axis) { return static_cast<std::size_t>(axis); }

// Picks one value among those of an object's layout elements.
class Ballot {
 public:
  // A negative value is no vote. The highest priority wins and equals take the larger value: 50 at
  // priority 0, then 30 and 40 at priority 1, gives 40. Without votes the winner is 0.
  void Cast(float value, int priority) {
    if (value < 0 || priority < priority_) return;
    value_ = priority > priority_ ? value : std::max(value_, value);
    priority_ = priority;
  }
  float Winner() const { return value_; }

 private:
  float value_ = 0;
  int priority_ = std::numeric_limits<int>::min();
};

}  // namespace

SceneObject& SceneObject::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin_ = anchorMax_ = anchor;
  sizeDelta_ = size;
  // A moved pivot shifts LocalRect even at the same size, so Resize is told of it and does not
  // return early.
  Resize(std::exchange(pivot_, anchor) != anchor);
  // The anchors were written without Move, and SetPosition asks for a redraw only if the position
  // differs.
  RequestRedraw();
  return SetPosition(position);
}

SceneObject& SceneObject::Stretch(Insets margins) {
  anchorMin_ = anchor::BottomLeft;
  anchorMax_ = anchor::TopRight;
  RequestRedraw();
  // The new sizeDelta_ is in place before the position is worked out from it. With margins of 10
  // left and 30 right and a pivot of 0.5, the delta is -40 and the position 10 - 20 = -10.
  return SetSizeDelta(-margins.Total()).SetPosition(Vec2{margins.Left, margins.Bottom} + sizeDelta_ * pivot_);
}

SceneObject& SceneObject::StretchAlong(Axis axis, float side, float thickness, Insets margins) {
  const Axis across = axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
  Vec2 min = anchor::BottomLeft, max = anchor::TopRight, pivot = anchor::Center, delta = -margins.Total();
  Along(&min, across) = Along(&max, across) = Along(&pivot, across) = side;
  Along(&delta, across) = thickness;
  // Pivot and anchors share `side`, so the margin there becomes the offset: at side 1 with only a
  // top margin of 20, y is -20.
  return SetAnchors(min, max).SetPivot(pivot).SetSizeDelta(delta).SetPosition(
      Vec2{margins.Left, margins.Bottom} - margins.Total() * pivot);
}

SceneObject& SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  Move(anchorMin_, min).Move(anchorMax_, max).Resize();
  return *this;
}

SceneObject& SceneObject::SetPivot(Vec2 pivot) {
  Resize(std::exchange(pivot_, pivot) != pivot);
  return *this;
}

SceneObject& SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Resize();
  return *this;
}

// Stores the difference from the anchor span, so a stretched object goes on following its parent:
// 250 over a span of 300 is kept as -50.
SceneObject& SceneObject::SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }

SceneObject& SceneObject::SetSize(Axis axis, float length) {
  Vec2 delta = sizeDelta_;
  Along(&delta, axis) = length - Along(AnchorSpan(), axis);
  return SetSizeDelta(delta);
}

template <class T>
SceneObject& SceneObject::Move(T& field, T value) {
  // Leaves layout alone, which is why callers that move anchors also call Resize.
  if (std::exchange(field, value) != value && live_) RequestRedraw();
  return *this;
}

SceneObject& SceneObject::SetPosition(Vec2 position) { return Move(position_, position); }
SceneObject& SceneObject::SetScale(Vec2 scale) { return Move(scale_, scale); }
SceneObject& SceneObject::SetRotation(float degrees) { return Move(rotation_, degrees); }

void SceneObject::Resize(bool pivotMoved) {
  const Vec2 size = AnchorSpan() + sizeDelta_;
  // Ends the walk down at objects whose size does not depend on what changed.
  if (size == size_ && !pivotMoved) return;
  size_ = size;
  MarkLayoutDirty();
  // Children and their components are done before this object's own components hear of the change.
  // By index, as those callbacks may alter the lists.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Resize();
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].Owner->Call(&Component::OnRectChanged);
}

Vec2 SceneObject::AnchorSpan() const {
  return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2{0};
}

// The point between the anchors at the pivot's fraction, in the parent's space. In a parent 400
// wide with pivot 0.5, anchors 0 to 1 and an own pivot of 0.25 give (0.25 - 0.5) * 400 = -100.
Vec2 SceneObject::AnchorOrigin() const {
  return parent_ ? (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * parent_->size_
                 : Vec2{0};
}

Vec2 SceneObject::LocalPosition() const { return AnchorOrigin() + position_; }

SceneObject& SceneObject::SetLocalPosition(Vec2 position) { return SetPosition(position - AnchorOrigin()); }

SceneObject& SceneObject::SetWorldPosition(Vec2 position) {
  return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Affine SceneObject::LocalToWorld() const {
  return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

// The answer is kept until MarkLayoutDirty clears it. Min, Preferred and Flexible are voted on
// separately, so they may come from different elements; a Preferred of 50 with a Min of 80 becomes
// 80.
LayoutSize SceneObject::Measure(Axis axis) {
  if (const auto& known = measured_[IndexOf(axis)]) return *known;
  Ballot min, preferred, flexible;
  for (const Slot& slot : slots_) {
    if (!slot.Element || !slot.Owner->IsEnabled()) continue;
    const LayoutSize wish = slot.Element->Measure(axis);
    const int priority = slot.Element->LayoutPriority();
    min.Cast(wish.Min, priority);
    preferred.Cast(wish.Preferred, priority);
    flexible.Cast(wish.Flexible, priority);
  }
  return measured_[IndexOf(axis)].emplace(
      LayoutSize{min.Winner(), std::max(min.Winner(), preferred.Winner()), flexible.Winner()});
}

void SceneObject::MarkLayoutDirty() {
  // A change reaches as far up as there are groups that could be sized by it.
  bool affected = true;
  for (SceneObject* object = this; object; object = object->parent_) {
    if (affected) {
      object->measured_ = {};
      object->layoutDirty_ = {true, true};
    }
    // Set right up to the root, even past the last affected group, because Arrange finds its way
    // down by these flags.
    if (object != this) object->layoutDirtyBelow_ = {true, true};
    affected = affected && !object->ignoresLayout_ && object->parent_ && object->parent_->ArrangesChildren();
  }
  if (live_) RequestRedraw();
}

SceneObject& SceneObject::SetIgnoresLayout(bool ignores) {
  // The parent is marked, as a walk from an object that ignores layout would not reach its group.
  if (std::exchange(ignoresLayout_, ignores) != ignores && parent_) parent_->MarkLayoutDirty();
  return *this;
}

void SceneObject::PlaceAlong(Axis axis, float offset, float length) {
  Vec2 min = anchorMin_, max = anchorMax_, position = position_;
  Along(&min, axis) = Along(&max, axis) = Along(anchor::TopLeft, axis);
  // y points up, so distances from the top are negative: offset 20 and length 100 with pivot 0.5
  // give 70 across but -70 down.
  Along(&position, axis) =
      axis == Axis::Horizontal ? offset + length * pivot_.x : -offset - length * (1 - pivot_.y);
  Move(anchorMin_, min).Move(anchorMax_, max).SetSize(axis, length).SetPosition(position);
}

bool SceneObject::ArrangesChildren() const {
  return std::ranges::any_of(
      slots_, [](const Slot& slot) { return slot.Controller && slot.Controller->ArrangesChildren(); });
}

bool SceneObject::NeedsLayout(Axis axis) const {
  return live_ && (layoutDirty_[IndexOf(axis)] || layoutDirtyBelow_[IndexOf(axis)]);
}

void SceneObject::Arrange(Axis axis) {
  if (!NeedsLayout(axis)) return;
  // Cleared before the controllers run, so that a change they cause marks the object for another
  // round.
  if (std::exchange(layoutDirty_[IndexOf(axis)], false)) {
    // Controllers that do not arrange children go first; the groups then place the children after
    // any change those made to this object.
    for (const bool arrangesChildren : {false, true}) {
      for (std::size_t i = 0; i < slots_.size(); ++i) {
        ILayoutController* const controller = slots_[i].Controller;
        if (!controller || !slots_[i].Owner->IsEnabled() ||
            controller->ArrangesChildren() != arrangesChildren)
          continue;
        log::Guard(name_, [controller, axis] { controller->Arrange(axis); });
      }
    }
  }
  // Cleared before going down, so marks made by the children on the way survive for the next
  // round.
  layoutDirtyBelow_[IndexOf(axis)] = false;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Arrange(axis);
}

}  // namespace lorvane::inline engine
