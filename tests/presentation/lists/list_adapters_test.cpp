/*
 * Checks lists that create rows only for what is in view and reuse them while scrolling. The
 * fixture gives the list its three callbacks: one makes a row, one tells whether a row suits a
 * number, and one fills it. Each fill keeps running until its token is cancelled and counts itself
 * in the row, so the tests can see whether the list ends fills at the right time. Rows are 100
 * high in a view of 1000, which makes offsets easy to convert to indices.
 */
#include <numeric>

#include "presentation/lists/simple_list.h"
#include "presentation/lists/sticky_item_async_list_adapter.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

// Even and odd numbers have templates of their own.
struct NumberRow {
  Ref<SceneObject> RootRectTransform;
  bool Even = true;
  int Shown = -1;
  bool Sticky = false;
  int FillsRunning = 0;
};

RowTemplate<NumberRow> RowFor(int number) {
  return [number](SceneObject& parent) {
    return NumberRow{parent.AddChild("row").SetHeight(100), number % 2 == 0};
  };
}

// Goes on until it is cancelled, as a row that serves taps does.
Task<> FillRow(int, std::shared_ptr<NumberRow> row, int number, bool sticky, CancellationToken token) {
  // Fails if a row is filled again before its previous fill has ended.
  EXPECT_EQ(++row->FillsRunning, 1);
  EXPECT_EQ(row->Even, number % 2 == 0);
  row->Shown = number;
  row->Sticky = sticky;
  // The cancellation is swallowed so that the line below still runs; an exception here would leave
  // the count too high.
  co_await SuppressCancellation(WaitUntilCanceled(token));
  --row->FillsRunning;
}

std::vector<int> Numbers(int first, std::size_t count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

class ListAdapters : public StageTest {
 protected:
  using List = StickyItemAsyncListAdapter<NumberRow, int>;

  ListAdapters() {
    list_.GetPrefabFromModelFunc = RowFor;
    // Must agree with the parity that RowFor stores, or a recycled row would be given a number of
    // the other template.
    list_.IsPrefabRepresentationOfModelFunc = [](const NumberRow& row, int number) {
      return row.Even == (number % 2 == 0);
    };
    list_.UpdateItemViewFromItemModelAsyncFunc = FillRow;
  }
  // The index has to be in view, since the view is dereferenced straight away. The shared pointer
  // lets a test go on reading a row after the list has let go of it.
  std::shared_ptr<NumberRow> Row(int index) { return dynamic_cast<List::Holder&>(*list_.ViewOf(index)).Row; }
  void ScrollTo(double offset) {
    list_.SetOffset(offset);
    StepFrames();
  }

  SceneObject& viewport_ = Root().AddChild("list").SetSize({600, 1000});
  List& list_ = viewport_.Add<List>();
};

TEST_F(ListAdapters, EachFillEndsWhenItsRowIsRecycledRefilledOrDestroyed) {
  list_.RepopulateList(Numbers(0, 100));
  StepFrames();
  const auto first = Row(0);
  EXPECT_EQ(first->FillsRunning, 1);
  ScrollTo(3100);

  // Without the third argument only the stored number changes, and the row shows 33 until all
  // items are updated. 777 is odd like 33, so the same template still fits.
  list_.UpdateItemModel(777, 33);
  EXPECT_EQ(Row(33)->Shown, 33);
  list_.UpdateAllItems();
  EXPECT_EQ(Row(33)->Shown, 777);

  list_.RepopulateList(Numbers(501, 100));
  EXPECT_EQ(first->FillsRunning, 0);
  StepFrames();
  EXPECT_EQ(list_.Offset(), 0);
  const auto top = Row(0);
  EXPECT_EQ(top->Shown, 501);
  // The list dies with its viewport and must cancel the fills that are still running.
  viewport_.DestroyNow();
  EXPECT_EQ(top->FillsRunning, 0);
}

TEST_F(ListAdapters, TheStickyCopyLiesOverItsRowOrWaitsAtTheEdge) {
  list_.RepopulateList(Numbers(0, 100), 20);
  StepFrames();
  const auto copy = list_.StickyExternalExposer();
  EXPECT_TRUE(copy->Sticky);
  // The view spans -500 to 500, so row 20 has its top at 500 - 2000 + offset. For 1700 that is
  // 200, where the copy lies over the row. For 1050 it is -450, too low, so the copy waits at -400
  // with its bottom on the edge; for 2050 it is 550, held at 500.
  for (const auto& [offset, top] :
       {std::pair{0.0, -400.f}, {1050, -400}, {1700, 200}, {2050, 500}, {9000, 500}}) {
    ScrollTo(offset);
    EXPECT_FLOAT_EQ(copy->RootRectTransform->WorldRect().Max.y, top) << offset;
  }
  ScrollTo(1700);
  // The real row is hidden while the copy covers it, so the number is not drawn twice.
  EXPECT_FALSE(Row(20)->RootRectTransform->IsActive());
  list_.UpdateItemModel(42, 20, true);
  EXPECT_EQ(copy->Shown, 42);

  // Leaving out the sticky index switches the copy off and gives the row back. Naming one again
  // below revives the same copy.
  list_.RepopulateList(Numbers(0, 100));
  ScrollTo(1700);
  EXPECT_FALSE(copy->RootRectTransform->IsActive());
  EXPECT_TRUE(Row(20)->RootRectTransform->IsActive());

  list_.RepopulateList(Numbers(0, 5), 2);
  StepFrames();
  EXPECT_TRUE(copy->RootRectTransform->IsActive());
  EXPECT_EQ(copy->Shown, 2);
  EXPECT_THROW(list_.RepopulateList({}, 0), std::out_of_range);
}

TEST_F(ListAdapters, ASimpleListFillsWhatIsInView) {
  auto& list = Root().AddChild("simple").SetSize({600, 250}).Add<SimpleList<NumberRow, int>>(RowFor(0));
  std::vector<int> filled;
  list.FillRow = [&](NumberRow&, int number, CancellationToken) { filled.push_back(number); };
  list.RepopulateList(Numbers(7, 1000));
  StepFrames(2);
  // A height of 250 shows two and a half rows, so three of the thousand are filled, each of them
  // once over two frames.
  EXPECT_THAT(filled, testing::ElementsAre(7, 8, 9));
}

}  // namespace
}  // namespace lorvane::presentation
