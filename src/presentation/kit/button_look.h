// How a kit button shows that it is pressed or disabled.
#pragma once

#include "engine/scene/drawable.h"

namespace lorvane::inline engine {
class Button;
class Image;
class Label;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

// A button on a lip sinks into it; any other shrinks a little.
class ButtonLook final : public Component, public IDrawModifier {
 public:
  // Gives the object a look, and a button whose clips drive it.
  static Button& AddButtonTo(SceneObject& object);

  // From 0 at rest to 1 fully pressed.
  void SetPress(float press);
  void SetDisabled(bool disabled);

  // Whether being disabled shows at all.
  bool Greys = true;
  Ref<Label> Caption;
  Ref<Image> Icon;

 private:
  void Modify(DrawEffect& effect) const override;

  float press_ = 0;
  bool greyed_ = false;
  bool faded_ = false;
};

}  // namespace lorvane::presentation
