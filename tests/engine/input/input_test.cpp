/*
 * Plays presses, drags and releases into a staged scene and compares the events that come out, in
 * order. Scroller and the streams given to Note write into the same list, so the order between
 * drag handlers and pointer events is checked as well. Take empties that list, so an expectation
 * covers just what happened since the Take before it. The last two tests ask the stage directly
 * which object lies under a point.
 */
#include <gmock/gmock.h>

#include "engine/input/pointer_events.h"
#include "engine/scene/canvas.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

struct Scroller : Component, IDragHandler {
  Scroller(Events& events, Axis axis) : Heard(events), Direction(axis) {}
  bool AcceptsDrag(const PointerEvent& event) const override {
    return Along(event.Position - event.PressPosition, Direction) != 0;
  }
  void OnBeginDrag(const PointerEvent&) override { Heard.push_back("begin " + Object().Name()); }
  void OnEndDrag(const PointerEvent&) override { Heard.push_back("end " + Object().Name()); }

  Events& Heard;
  Axis Direction;
};

class InputTest : public StageTest {
 protected:
  template <class T>
  void Note(const Observable<T>& stream, std::string event) {
    stream.Subscribe([this, event] { events_.push_back(event); }).AddTo(listening_);
  }

  SceneObject& AddButton(SceneObject& parent) {
    SceneObject& button = parent.AddChild("button");
    // The hit area sits on a child and the events on the button, so a press has to travel up from
    // the object hit to the parent that listens.
    button.AddChild("face").Add<HitArea>();
    PointerEvents& pointer = button.Add<PointerEvents>();
    Note(pointer.Down(), "down");
    Note(pointer.Up(), "up");
    Note(pointer.Click(), "click");
    return button;
  }

  Events Take() { return std::exchange(events_, {}); }
  std::string HitAt(Vec2 point) {
    const Ref<SceneObject> hit = GetStage().HitTest(point);
    return hit ? hit->Name() : "";
  }

  Events events_;
  // Declared after events_ and so destroyed before it, as the handlers write into that list.
  CompositeDisposable listening_;
};

TEST_F(InputTest, OnlyAReleaseOverThePressedObjectClicks) {
  SceneObject& button = AddButton(Root());
  Drag({0, 0}, {40, 0});
  EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
  Drag({0, 0}, {5000, 0});
  EXPECT_THAT(Take(), ElementsAre("down", "up"));
  Drag({300, 0}, {0, 0});
  EXPECT_THAT(Take(), ElementsAre());

  Press({0, 0});
  // An interrupted release lifts the press without a click, and the ordinary release after it
  // finds nothing left to lift.
  Send(PointerReleased{.Interrupted = true});
  Release();
  EXPECT_THAT(Take(), ElementsAre("down", "up"));

  Press({0, 0});
  button.DestroyNow();
  Release();
  EXPECT_THAT(Take(), ElementsAre("down"));
}

TEST_F(InputTest, AFastDragEntersEveryTileOnItsWay) {
  for (int i = 0; i < 4; ++i) {
    SceneObject& tile = Root().AddChild("tile").SetSize({40, 40}).SetPosition({-450 + 300 * i, 0});
    tile.Add<HitArea>();
    Note(tile.Add<PointerEvents>().Enter(), std::to_string(i));
  }
  // The tiles are 40 wide and stand at -450, -150, 150 and 450. The middle two lie between the
  // ends of the drag, so they are entered only if the way itself is tested.
  Drag({-450, 0}, {450, 0}, 1);
  EXPECT_THAT(Take(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(InputTest, ADragGoesToTheNearestTakerAndCancelsThePress) {
  SceneObject& pages = Root().AddChild("pages");
  pages.Add<Scroller>(events_, Axis::Horizontal);
  SceneObject& list = pages.AddChild("list");
  list.Add<Scroller>(events_, Axis::Vertical);
  AddButton(list);

  // Ten units along the list's axis would satisfy its AcceptsDrag, yet the press still clicks: so
  // short a move starts no drag.
  Drag({0, 0}, {0, 10});
  EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
  Drag({0, 0}, {0, 45});
  EXPECT_THAT(Take(), ElementsAre("down", "up", "begin list", "end list"));
  // The list is nearer but declines, as the move has no vertical part, so the drag passes up to
  // pages.
  Drag({0, 0}, {45, 0});
  EXPECT_THAT(Take(), ElementsAre("down", "up", "begin pages", "end pages"));
}

TEST_F(InputTest, AReleaseReportsItsGestureBeforeTheLift) {
  Input& input = GetStage().GetInput();
  Note(input.FingerTap(), "tap");
  Note(input.FingerSwipe(), "swipe");
  Note(input.FingerUp(), "lift");
  Tap(Vec2{0, 0});
  Drag({0, 0}, {400, 0}, 10);
  Drag({0, 0}, {400, 0}, 120);
  EXPECT_THAT(Take(), ElementsAre("tap", "lift", "swipe", "lift", "lift"));
}

TEST_F(InputTest, TwoPressesNeverShareAFrame) {
  Input& input = GetStage().GetInput();
  Press({0, 0});
  input.Post(PointerReleased{});
  Press({0, 0});
  // The frame takes the release and holds the second press back until the next one; otherwise code
  // that polls once a frame would miss the release.
  EXPECT_TRUE(input.WasReleasedThisFrame() && !input.IsPointerPressed());
  StepFrames();
  EXPECT_TRUE(!input.WasReleasedThisFrame() && input.IsPointerPressed());
}

TEST_F(InputTest, HitsFollowCamerasThenSortingOrdersThenTheTree) {
  const auto addLayer = [&](const char* name, int order) -> Canvas& {
    SceneObject& layer = GetStage().Root().AddChild(name);
    layer.Add<HitArea>();
    return layer.Add<Canvas>(order);
  };
  Canvas& base = addLayer("base", 50).WithCamera(CameraKind::Base);
  Canvas& popup = addLayer("popup", 0).WithCamera();
  EXPECT_EQ(HitAt({0, 0}), "base");
  // Until its camera is on the base camera's stack, popup is not hit. Once there it wins with
  // order 0 against 50, as cameras count before sorting orders.
  base.WorldCamera()->Stack().Push(popup.WorldCamera());
  EXPECT_EQ(HitAt({0, 0}), "popup");

  Canvas& nested = addLayer("nested", -1);
  nested.Object().SetParent(popup.Object());
  EXPECT_EQ(HitAt({0, 0}), "popup");
  nested.SetSortingOrder(0);
  EXPECT_EQ(HitAt({0, 0}), "nested");

  Canvas& overlay = addLayer("overlay", -100);
  EXPECT_EQ(HitAt({0, 0}), "overlay");
  overlay.SetRaycasterEnabled(false);
  popup.WorldCamera()->SetEnabled(false);
  EXPECT_EQ(HitAt({0, 0}), "base");
  base.SetEnabled(false);
  EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(InputTest, MasksGroupsAndZeroScaleLetThePointerThrough) {
  SceneObject& frame = Root().AddChild("frame").SetSize({200, 200});
  frame.Add<Mask>(100);
  frame.AddChild("content").SetSize({900, 900}).Add<HitArea>();
  EXPECT_EQ(HitAt({90, 0}), "content");
  // The mask rounds the frame to a circle of radius 100: (90, 0) is inside, while (90, 90) is
  // about 127 from the centre and outside.
  EXPECT_EQ(HitAt({90, 90}), "");

  EXPECT_EQ(HitAt(frame.SetScale(0).WorldCenter()), "");
  frame.SetScale(1).Add<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(HitAt({0, 0}), "");
}

}  // namespace
}  // namespace lorvane
