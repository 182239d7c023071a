/*
 * Lists what is on the stage's screen, with its text, its place and whether a tap would work.
 * Survey first goes through the composed items, noting the objects that have something on screen
 * and the drawables that are really drawn. It then walks the tree from the root through the noted
 * objects, adding an element for a control or an object that draws. The nearest enclosing control
 * is handed down the walk, so that its parts can be judged by it.
 */
#include "driver/ui_elements.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/input/pointer_router.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"

namespace lorvane::driver {
namespace {

class Survey {
 public:
  explicit Survey(Stage& stage) : stage_(stage) {
    const Compositor& composed = stage.Composed();
    for (const Compositor::Item& item : composed.Items()) {
      if (item.Alpha <= 0 ||
          composed.ClippedBounds(item).Intersection(stage.GetScreen().WorldRect()).IsEmpty())
        continue;
      for (const SceneObject* object = &item.Source->Object(); object; object = object->Parent()) {
        // An object already listed has had its ancestors listed with it.
        if (!onScreen_.insert(object).second) break;
      }
      // Stricter than the set above: a control whose graphic has a fully transparent tint is still
      // listed, but a label with such a tint is not read.
      if (item.Source->Tint().A > 0 && !item.Source->CurrentMesh().IsEmpty()) drawn_.insert(item.Source);
    }
  }

  std::vector<UiElement> Elements() && {
    VisitChildren(stage_.Root(), {}, nullptr);
    return std::move(elements_);
  }

 private:
  void VisitChildren(const SceneObject& parent, const std::string& prefix, const SceneObject* control) {
    std::map<std::string_view, int> namesakes;
    for (const Ref<SceneObject>& child : parent.Children()) {
      if (!child->IsActive()) continue;
      // Counted before the check for the screen, so that a path does not change as siblings go out
      // of sight: of three Rows with the second off screen, the paths end in Row and Row[3].
      const int count = ++namesakes[child->Name()];
      if (!onScreen_.contains(child.Get())) continue;
      Visit(*child, prefix + child->Name() + (count > 1 ? fmt::format("[{}]", count) : ""), control);
    }
  }

  void Visit(SceneObject& object, const std::string& path, const SceneObject* control) {
    const bool isControl = static_cast<bool>(object.Get<IPressHandler>());
    if (isControl) control = &object;
    if (isControl || std::ranges::any_of(object.GetAll<Drawable>(),
                                         [this](const auto& shown) { return IsDrawn(shown); })) {
      UiElement& element = elements_.emplace_back(UiElement{.Path = path,
                                                            .Bounds = InWindow(object.WorldRect()),
                                                            .Tappable = Reaches(object, control),
                                                            .Object = object});
      // A control speaks for the labels anywhere below it, so a button has its caption's text;
      // other objects give just their own.
      ReadLabels(element, isControl ? object.GetAllInChildren<Label>() : object.GetAll<Label>());
    }
    // Comes after the last use of element, since visiting the children adds to elements_ and may
    // move it.
    VisitChildren(object, path + '/', control);
  }

  void ReadLabels(UiElement& element, const std::vector<Ref<Label>>& labels) const {
    for (const Ref<Label>& label : labels) {
      if (!IsDrawn(label)) continue;
      element.Text += (element.Text.empty() ? "" : " ") + label->Text();
      element.Overflows |= label->Overflows() || label->IsCut();
      element.Missing += label->MissingLetters();
    }
  }

  bool IsDrawn(const Ref<Drawable>& drawable) const { return drawn_.contains(drawable.Get()); }

  bool Reaches(const SceneObject& object, const SceneObject* control) {
    if (!control || !AcceptsPresses(*control)) return false;
    // Finding what a tap would reach costs the most, so it comes last.
    const Vec2 center = object.WorldCenter();
    // The press is tried at the object's own middle, so a part that something else covers there is
    // not tappable even if the rest of its control is.
    return stage_.GetScreen().WorldRect().Contains(center) && PressTargetAt(stage_, center).Get() == control;
  }

  // Asked once a control for all the parts of it.
  bool AcceptsPresses(const SceneObject& control) {
    const auto [known, isNew] = acceptsPresses_.try_emplace(&control, false);
    if (isNew) {
      known->second = GroupsAllowInteraction(control) &&
                      std::ranges::all_of(control.GetAll<IPressHandler>(), &IPressHandler::IsInteractable);
    }
    return known->second;
  }

  // With 960 pixels of height and a unit to a pixel, a top edge at 400 mirrors to -400, which is
  // 80 from the bottom; 80 is also the edge's true distance from the top.
  Rect InWindow(Rect world) const {
    const Screen& screen = stage_.GetScreen();
    // The world's origin is the middle of the screen, so mirroring it turns the screen upside down.
    return {screen.WorldToScreen({world.Min.x, -world.Max.y}),
            screen.WorldToScreen({world.Max.x, -world.Min.y})};
  }

  Stage& stage_;
  // The objects with a graphic on screen, and their ancestors.
  std::unordered_set<const SceneObject*> onScreen_;
  std::unordered_set<const Drawable*> drawn_;
  std::unordered_map<const SceneObject*, bool> acceptsPresses_;
  std::vector<UiElement> elements_;
};

}  // namespace

bool UiElement::Matches(std::string_view pathTail) const {
  // The tail must begin at the start of a name: "Row" matches "Menu/Row" but not "Menu/BigRow".
  return Path.ends_with(pathTail) &&
         (Path.size() == pathTail.size() || Path[Path.size() - pathTail.size() - 1] == '/');
}

std::vector<UiElement> ListUiElements(Stage& stage) { return Survey(stage).Elements(); }

}  // namespace lorvane::driver
