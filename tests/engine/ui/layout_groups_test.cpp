/*
 * Lays out items in rows, columns and grids and compares where they end up with sums done by hand.
 * AddItem creates a child with chosen minimum, preferred and flexible widths and a fixed height.
 * Spans runs the layout before it measures, so a test can change sizes or text and ask again at
 * once.
 */
#include "engine/ui/content_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LayoutGroups : public StageTest {
 protected:
  SceneObject& AddItem(LayoutSize width, float height = 50) {
    SceneObject& item = panel_->AddChild("item");
    item.Add<LayoutElement>()
        .SetMin(Axis::Horizontal, width.Min)
        .SetPreferred(Axis::Horizontal, width.Preferred)
        .SetFlexible(Axis::Horizontal, width.Flexible)
        .SetFixed(Axis::Vertical, height);
    return item;
  }

  // Each active child's start and length, from the panel's left or top edge.
  std::vector<std::pair<float, float>> Spans(Axis axis) {
    GetStage().UpdateLayout();
    std::vector<std::pair<float, float>> spans;
    const Rect panel = panel_->WorldRect();
    for (const auto& child : panel_->Children()) {
      const Rect rect = child->WorldRect();
      // World y grows upwards, so vertical starts are measured down from the top edge.
      const float start = axis == Axis::Horizontal ? rect.Min.x - panel.Min.x : panel.Max.y - rect.Max.y;
      if (child->IsActive()) spans.emplace_back(std::round(start), std::round(Along(rect.Size(), axis)));
    }
    return spans;
  }

  Ref<SceneObject> panel_ = Root().AddChild("panel");
};

TEST_F(LayoutGroups, ARowGivesWayInStepAndSharesWhatIsLeft) {
  panel_->Add<LinearLayout>(Axis::Horizontal).SetSpacing({20, 0}).SetPadding(Insets::All(10));
  AddItem({100, 100});
  AddItem({0, 200, 1});
  SceneObject& last = AddItem({100, 200, 3});

  panel_->SetWidth(960);
  // Padding and gaps leave 900, the preferred widths take 500, and the other 400 is shared 1 to 3:
  // 200 + 100 and 200 + 300.
  EXPECT_THAT(Spans(Axis::Horizontal), ElementsAre(Pair(10, 100), Pair(130, 300), Pair(450, 500)));
  panel_->SetWidth(410);
  // Now 350 is left for 200 of minimum and 500 of preferred width, so the items go halfway between
  // the two: 100, 100 and 150.
  EXPECT_THAT(Spans(Axis::Horizontal), ElementsAre(Pair(10, 100), Pair(130, 100), Pair(250, 150)));
  last.SetActive(false);
  EXPECT_THAT(Spans(Axis::Horizontal), ElementsAre(Pair(10, 100), Pair(130, 270)));
}

TEST_F(LayoutGroups, AFittedColumnGrowsAsItsTextWraps) {
  panel_->SetWidth(400).Add<LinearLayout>(Axis::Vertical).SetSpacing({0, 20});
  panel_->Add<ContentFitter>(FitAxes::Height);
  Label& label = panel_->AddChild("text").Add<Label>("Short").SetWrap();
  AddItem({100, 100});
  const float line = Spans(Axis::Vertical)[0].second;

  label.SetText("A text far too long for a single line of this column");
  const auto spans = Spans(Axis::Vertical);
  EXPECT_GT(spans[0].second, 2 * line);
  EXPECT_EQ(spans[1].first, spans[0].second + 20);
  EXPECT_NEAR(panel_->Size().y, spans[1].first + 50, 1);
  EXPECT_FALSE(label.Overflows());
  // An item of 100 with no flexible width is centred in 400 and not stretched.
  EXPECT_EQ(Spans(Axis::Horizontal)[1].first, 150);
}

TEST_F(LayoutGroups, AGridCentresItsLastRow) {
  panel_->SetWidth(420).Add<GridLayout>(2).SetSpacing({20, 10});
  panel_->Add<ContentFitter>(FitAxes::Height);
  AddItem({0, 0, 1}, 80);
  AddItem({100, 100}, 40);
  AddItem({0, 0, 1}, 80);

  // Cells are (420 - 20) / 2 = 200 wide. The second item is centred in its cell at 220 + 50 = 270,
  // and the third, alone in its row, at (420 - 200) / 2 = 110.
  EXPECT_THAT(Spans(Axis::Horizontal), ElementsAre(Pair(0, 200), Pair(270, 100), Pair(110, 200)));
  // The first row is 80 high, so the item of 40 starts at 20; the next row follows after the gap
  // of 10.
  EXPECT_THAT(Spans(Axis::Vertical), ElementsAre(Pair(0, 80), Pair(20, 40), Pair(90, 80)));
}

}  // namespace
}  // namespace lorvane
