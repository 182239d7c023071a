/*
 * Checks where two layout groups put their children inside a 300 square panel. Children get fixed
 * sizes, a layout pass is forced, and the resulting world rectangles are compared in child order,
 * with the panel's centre as the origin.
 */
#include "presentation/layout/dynamic_layout_group.h"

#include "engine/ui/layout_element.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

using testing::ElementsAre;

class DynamicLayout : public StageTest {
 protected:
  void AddChildren(std::initializer_list<Vec2> sizes) {
    for (const Vec2 size : sizes) panel_.AddChild("item").Add<LayoutElement>().SetFixed(size);
  }
  std::vector<Rect> Rects() {
    // Changes to styles, sizes or children show in the rectangles only after a layout pass, so one
    // is run before each reading.
    GetStage().UpdateLayout();
    std::vector<Rect> rects;
    for (const auto& child : panel_.Children()) rects.push_back(child->WorldRect());
    return rects;
  }
  static Rect At(Vec2 center, Vec2 size) { return Rect::Around(center, size); }

  SceneObject& panel_ = Root().AddChild("panel").SetSize({300, 300});
};

TEST_F(DynamicLayout, ChildrenGrowIntoTheBestCutAndFollowAResize) {
  auto& group = panel_.Add<DynamicLayoutGroup>();
  group.SetRules({.MaxMultiplier = 2});
  AddChildren({{100, 100}, {100, 100}, {100, 100}});
  const Vec2 grown{150};
  // One line of three would fill the width at factor 1. Lines of one and two need 200 by 200, so
  // they can grow by 1.5 to 150 each.
  EXPECT_THAT(Rects(), ElementsAre(At({0, 75}, grown), At({-75, -75}, grown), At({75, -75}, grown)));

  // Reversing flips both the lines and the order within them, so the first child is now at the
  // bottom. Widths stay at 100 while heights still grow to 150.
  group.SetStyle({.ReverseChildrenOrder = true, .ForceExpandChildWidth = false});
  const Vec2 tall{100, 150};
  EXPECT_THAT(Rects(), ElementsAre(At({0, -75}, tall), At({50, 75}, tall), At({-50, 75}, tall)));

  // Two lines would now shrink to a quarter, but one line only to a half, so the cut changes.
  panel_.SetHeight(50);
  const Vec2 small{50};
  EXPECT_THAT(Rects(), ElementsAre(At({50, 0}, small), At({0, 0}, small), At({-50, 0}, small)));
}

TEST_F(DynamicLayout, TheSimpleGroupCentresEachChildInACommonCell) {
  // The cell takes the largest width and height, 100 by 100, and half of that is the gap, so
  // centres lie 150 apart. Smaller children keep their size in the middle of a cell, and the lone
  // last child goes to the left column.
  panel_.Add<SimpleDynamicLayoutGroup>().SetStyle(
      {.SpacingFraction = {0.5f, 0.5f}, .LineAlignment = anchor::Left});
  EXPECT_EQ(panel_.Measure(Axis::Vertical).Preferred, 0);
  AddChildren({{100, 100}, {40, 20}, {100, 60}});
  EXPECT_THAT(Rects(),
              ElementsAre(At({-75, 75}, {100, 100}), At({75, 75}, {40, 20}), At({-75, -75}, {100, 60})));
}

}  // namespace
}  // namespace lorvane::presentation
