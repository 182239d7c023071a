// The two halves of a tab bar: the buttons, and the pages they stand for.
#pragma once

#include "engine/scene/drawable.h"
#include "engine/ui/button.h"

namespace lorvane::presentation {

class TabButton final : public Component {
 public:
  TabButton(Ref<Button> button, Ref<SceneObject> selectedBackground, Ref<SceneObject> unselectedBackground);

  Observable<Unit> OnClickAsObservable() const { return button_->OnClickAsObservable(); }
  // A hidden tab leaves its room to the others.
  void SetVisible(bool visible);
  void SetSelected(bool selected);

 private:
  Ref<Button> button_;
  Ref<SceneObject> selectedBackground_;
  Ref<SceneObject> unselectedBackground_;
};

// A hidden page neither shows nor takes the pointer, but stays active: its lists keep their place.
class TabWindow final : public Component, public IDrawModifier {
 public:
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);

 private:
  void Modify(DrawEffect& effect) const override { effect.Hidden |= !visible_; }

  bool visible_ = true;
};

}  // namespace lorvane::presentation
