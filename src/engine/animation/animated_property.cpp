/*
 * Reads and writes scene object properties as four floats, so that a timeline can blend a number,
 * a vector or a colour in the same way. ReadProperty supplies the value a motion starts from, and
 * WriteProperty puts each frame's value back. Offset goes through a Displacement component, added
 * on demand, which remembers the resting place between calls.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"

namespace lorvane::inline engine {
namespace {

// Holds an object some way from where it rests, even if a layout moves that place meanwhile.
class Displacement final : public Component {
 public:
  // An axis that is not where it was last shown was moved from outside, so its new place becomes
  // the rest and its offset 0. Rest 10 with offset 5 shows 15; if a layout then sets 40,
  // SetOffset(5) shows 45.
  Vec2 Offset() {
    for (const int axis : {0, 1}) {
      if (Object().Position()[axis] != shown_[axis]) rest_[axis] = shown_[axis] = Object().Position()[axis];
    }
    return shown_ - rest_;
  }

  void SetOffset(Vec2 offset) {
    // Called for its side effect: rest_ must take in an outside move before the offset is added.
    Offset();
    shown_ = rest_ + offset;
    Object().SetPosition(shown_);
  }

 private:
  Vec2 rest_{0};
  Vec2 shown_{0};
};

}  // namespace

// Fill and Tint need an Image or Graphic already on the object; Alpha and Offset add what they
// need.
AnimatedValue ReadProperty(SceneObject& object, AnimatedProperty property) {
  using enum AnimatedProperty;
  switch (property) {
    case Active: return {object.IsActive() ? 1.f : 0.f};
    case Alpha: return {object.GetOrAdd<CanvasGroup>().Alpha()};
    case Fill: return {object.Get<Image>()->FillAmount()};
    case Offset: return ToAnimatedValue(object.GetOrAdd<Displacement>().Offset());
    case Position: return ToAnimatedValue(object.Position());
    case Rotation: return {object.Rotation()};
    case Scale: return ToAnimatedValue(object.Scale());
    case Size: return ToAnimatedValue(object.Size());
    case Tint: return ToAnimatedValue(object.Get<Graphic>()->GetColor());
    case WorldPosition: return ToAnimatedValue(object.WorldPosition());
  }
  throw std::out_of_range("property");
}

void WriteProperty(SceneObject& object, AnimatedProperty property, const AnimatedValue& value) {
  using enum AnimatedProperty;
  const auto [x, y, z, w] = value;
  switch (property) {
    case Active: object.SetActive(x != 0); break;
    // An overshooting ease can hand over values beyond 0 and 1.
    case Alpha: object.GetOrAdd<CanvasGroup>().SetAlpha(std::clamp(x, 0.f, 1.f)); break;
    case Fill: object.Get<Image>()->SetFillAmount(x); break;
    case Offset: object.GetOrAdd<Displacement>().SetOffset({x, y}); break;
    case Position: object.SetPosition({x, y}); break;
    case Rotation: object.SetRotation(x); break;
    case Scale: object.SetScale({x, y}); break;
    case Size: object.SetSize({x, y}); break;
    case Tint: object.Get<Graphic>()->SetColor({x, y, z, w}); break;
    case WorldPosition: object.SetWorldPosition({x, y}); break;
  }
}

}  // namespace lorvane::inline engine
