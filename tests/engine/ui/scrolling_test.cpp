/*
 * Drives scroll views, recycling lists and a recycling grid with simulated pointer input and
 * stepped frames, then checks where things land in world coordinates. The fixture supplies one
 * viewport of 600 by 1000 centred on the origin, so the visible area runs from y = 500 at the top
 * to -500 at the bottom. Small subclasses fill it with rows and cells of known size. Frames are
 * stepped after content or size changes so that the layout settles before positions are measured.
 */
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/scroll_view.h"
#include "support/engine/recorder.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

class NumberList final : public RecyclingList {
 public:
  std::function<float(int)> HeightOf = [](int) { return 100.f; };

 private:
  std::unique_ptr<ItemView> CreateView(int) override {
    auto view = std::make_unique<ItemView>();
    view->Root = Content().AddChild("row");
    return view;
  }
  // The height depends on the item and not on the view, so it is set again whenever a recycled row
  // takes another index.
  void UpdateView(ItemView& view) override { view.Root->SetHeight(HeightOf(view.ItemIndex)); }
};

class NumberGrid final : public RecyclingGrid {
 public:
  NumberGrid() : RecyclingGrid(200) {}

 private:
  std::unique_ptr<ItemView> CreateCell(SceneObject& row) override {
    auto cell = std::make_unique<ItemView>();
    cell->Root = row.AddChild("cell");
    cell->Root->Add<LayoutElement>().SetFixed({200, 200});
    return cell;
  }
  void UpdateCell(ItemView&) override {}
};

class Scrolling : public StageTest {
 protected:
  ScrollView& AddView(float contentHeight) {
    auto& view = viewport_->Add<ScrollView>();
    view.Content().Add<LayoutElement>().SetFixed(Axis::Vertical, contentHeight);
    StepFrames();
    return view;
  }

  Ref<SceneObject> viewport_ = Root().AddChild("viewport").SetSize({600, 1000});
};

TEST_F(Scrolling, AFlickCoastsOnAndThenNothingIsDrawn) {
  const ScrollView& view = AddView(20'000);
  Drag({0, -200}, {0, 200});
  const double released = view.Offset();
  EXPECT_GT(released, 300);
  // The pointer is already up, so the further 300 can come only from momentum.
  Advance(4s);
  EXPECT_GT(view.Offset(), released + 300);

  // Drawn, as a window would, so that any later change shows in the revision.
  GetStage().Drawing();
  const auto revision = GetStage().Revision();
  StepFrames(5);
  EXPECT_EQ(GetStage().Revision(), revision);
}

TEST_F(Scrolling, ItSpringsBackFromBeyondItsEndsAndFollowsTheWheel) {
  const ScrollView& view = AddView(1300);
  Drag({0, 400}, {0, -400});
  EXPECT_LT(view.Offset(), 0);
  Advance(2s);
  EXPECT_EQ(view.Offset(), 0);

  Send(WheelTurned{{0, -20}});
  Advance(2s);
  // Content of 1300 in a viewport of 1000 leaves 300 to scroll. The wheel's excess is held there,
  // and the content's bottom edge meets the viewport's at -500.
  EXPECT_EQ(view.Offset(), 300);
  EXPECT_FLOAT_EQ(view.Content().WorldRect().Min.y, -500);
}

TEST_F(Scrolling, DraggingOverAButtonDoesNotClickIt) {
  SceneObject& row = AddView(5000).Content().AddChild("row").Stretch();
  row.Add<HitArea>();
  const Recorder clicks(row.Add<Button>().OnClickAsObservable());
  Drag({0, 0}, {0, 100});
  EXPECT_EQ(clicks.Count(), 0);
  // A tap on the same spot does click, which shows that the drag suppressed the click above and
  // the button was within reach.
  Tap(Vec2{0, 0});
  EXPECT_EQ(clicks.Count(), 1);
}

TEST_F(Scrolling, ALongListMakesOnlyTheRowsInView) {
  auto& list = viewport_->Add<NumberList>();
  list.ResetItems(10'000);
  for (const int index : {9000, 4321, 9999}) {
    list.ScrollTo(index, 1, 1);
    StepFrames();
    ASSERT_TRUE(list.ViewOf(index));
    EXPECT_FLOAT_EQ(list.ViewOf(index)->Root->WorldRect().Min.y, -500);
  }
  // Ten rows of 100 fill the viewport, and an eleventh shows when the outer two are cut.
  EXPECT_LE(list.Content().Children().size(), 11u);

  list.ResetItems(3);
  StepFrames();
  ASSERT_EQ(list.VisibleViews().size(), 3u);
  // Three rows take up 300 of 1000, so the list has to return from its far end and put row 0 at
  // the top.
  EXPECT_FLOAT_EQ(list.ViewOf(0)->Root->WorldRect().Max.y, 500);
}

TEST_F(Scrolling, RowsOfUnequalHeightsNeitherOverlapNorJump) {
  auto& list = viewport_->Add<NumberList>();
  list.HeightOf = [](int index) { return index % 3 == 0 ? 60.f : 220.f; };
  list.SetSpacing(10).ResetItems(200);
  list.ScrollTo(100);
  StepFrames();
  EXPECT_FLOAT_EQ(list.ViewOf(100)->Root->WorldRect().Max.y, 500);

  Press({0, 400});
  // The pointer goes down by 600, from 400 to -200, so the top of row 100 must go from 500 to
  // exactly -100, even though rows of 60 and 220 enter above it.
  for (float y = 350; y >= -200; y -= 50) MoveTo({0, y});
  EXPECT_FLOAT_EQ(list.ViewOf(100)->Root->WorldRect().Max.y, -100);
  const auto views = list.VisibleViews();
  for (std::size_t i = 1; i < views.size(); ++i) {
    EXPECT_FLOAT_EQ(views[i - 1]->Root->WorldRect().Min.y - views[i]->Root->WorldRect().Max.y, 10);
  }
}

TEST_F(Scrolling, AGridCutsItsRowsAnewForANewWidth) {
  auto& grid = viewport_->Add<NumberGrid>();
  grid.ResetCells(7);
  StepFrames();
  // Three cells of 200 fit in 600, so cell 6 opens the third row: x = -300 + 100 and y = 500 - 400
  // - 100.
  EXPECT_EQ(grid.CellViewOf(6)->Root->WorldCenter(), Vec2(-200, 0));

  const Recorder columns(grid.CellsPerRowChanged());
  viewport_->SetWidth(800);
  StepFrames();
  EXPECT_THAT(columns.Values, testing::ElementsAre(4));
  // Four cells fit in 800, so cell 6 is now third in the second row: x = -400 + 500 and y = 500 -
  // 200 - 100.
  EXPECT_EQ(grid.CellViewOf(6)->Root->WorldCenter(), Vec2(100, 200));
  EXPECT_FALSE(grid.CellViewOf(7));
}

}  // namespace
}  // namespace lorvane
