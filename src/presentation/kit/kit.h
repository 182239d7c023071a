// Where every template starts: turns its root object into a popup, a view or a part of one. See docs/kit.md.
#pragma once

#include <functional>

#include "presentation/kit/frames.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::presentation {

class Kit {
 public:
  Kit(Pictures& pictures, SceneObject& root) : pictures_(&pictures), root_(root) {}
  Kit(Container& container, SceneObject& root);

  SceneObject& Root() const { return *root_; }
  Sprite SpriteAt(std::string_view address) const;

  // Call one of these, once: it says what the root is.
  PopupFrame Popup(const Wording& title) const;
  PopupFrame Popup() const;
  // A popup with no card, whose body is a column in the middle of the dim.
  PopupFrame Overlay() const;
  ViewFrame View() const;
  Box Column() const;
  Box Row() const;
  Box Stack() const;
  Box ListRow() const;

  // A kit for another root, such as a row or a card that `Build(Kit&)` makes inside this template.
  Kit For(SceneObject& root) const { return {*pictures_, root}; }

  // Something that code makes many of: each call builds one, whole, and then puts it under the parent.
  template <class Exposer>
  std::function<Exposer(SceneObject& parent)> Template(std::string name, Exposer (*build)(Kit&)) const {
    return [pictures = pictures_, name = std::move(name), build](SceneObject& parent) {
      const Ref<SceneObject> root = SceneObject::Create(name);
      Kit kit(*pictures, *root);
      Exposer exposer = build(kit);
      root->SetParent(parent);
      return exposer;
    };
  }

 private:
  Box Bare() const { return {*root_, *pictures_, look::Ink}; }
  Box WholeScreen() const;

  Pictures* pictures_;
  Ref<SceneObject> root_;
};

}  // namespace lorvane::presentation
