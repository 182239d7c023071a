// What a player can see on the stage, as a script reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {
class SceneObject;
class Stage;
}  // namespace lorvane::inline engine

namespace lorvane::driver {

struct UiElement {
  // Of active siblings with one name, the second is "name[2]".
  std::string Path;
  // A control without a text of its own has that of the labels inside it.
  std::string Text;
  // In window pixels from the top left.
  Rect Bounds;
  // A tap at its centre would reach it, or the control it is part of, and be acted on.
  bool Tappable = false;
  // Some of its text does not show: it spills out, or an ellipsis stands for it.
  bool Overflows = false;
  // The letters of its text that no typeface has, which show as a question mark.
  std::string Missing;
  Ref<SceneObject> Object;

  // Whether its path ends with these whole names.
  bool Matches(std::string_view pathTail) const;
};

// Every object that shows something or takes presses, in tree order.
std::vector<UiElement> ListUiElements(Stage& stage);

}  // namespace lorvane::driver
