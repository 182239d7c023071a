/*
 * Checks the life of scene objects and their components: waking, frame callbacks, injection,
 * destruction, layout, world rectangles and when a new drawing is needed. Probe writes its
 * callbacks into the fixture's list and Script runs whatever a test hands it, so the order of
 * calls can be compared after frames are stepped. Much of what is tested depends on timing: some
 * changes act at once, while Destroy and layout are seen only after StepFrames.
 */
#include <gmock/gmock.h>

#include "engine/scene/canvas.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/safe_area.h"
#include "engine/scene/screen_cover.h"
#include "engine/ui/label.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Events = std::vector<std::string>;

struct Probe : Component {
  explicit Probe(Events& events) : Heard(events) {}
  void Awake() override { Heard.push_back(Name ? "awake " + *Name : "awake"); }
  void OnEnable() override { Heard.push_back("enable"); }
  void Start() override { Heard.push_back("start"); }
  void Update() override { Heard.push_back("update"); }
  void LateUpdate() override { Heard.push_back("late"); }
  void OnDisable() override { Heard.push_back("disable"); }
  void OnDestroy() override { Heard.push_back("destroy"); }

  Events& Heard;
  // Awake logs this value when there is one, so the log shows both that injection came before
  // waking and which container supplied it.
  InjectOptional<std::string> Name{*this};
};

// Tests set just one of the two actions and both are called unchecked, so calling an empty Action
// must do nothing.
struct Script : Component {
  void Awake() override { WhenAwake(); }
  void Update() override { EachFrame(); }
  Action WhenAwake, EachFrame;
};

// Stacks its children at its own width and takes their height.
struct Column : Component, ILayoutController, ILayoutElement {
  LayoutSize Measure(Axis axis) override {
    float sum = 0;
    // Children that take no part are skipped here and in Arrange alike; otherwise the measured
    // height would not match the space the children fill.
    for (const auto& child : Object().Children())
      sum += child->TakesPartInLayout() ? child->Measure(axis).Preferred : 0;
    return {.Preferred = sum};
  }
  void Arrange(Axis axis) override {
    // Counts the passes, so that a test can tell a layout at rest from one that is redone with the
    // same result.
    ++Arrangements;
    float offset = 0;
    for (const auto& child : Object().Children()) {
      if (!child->TakesPartInLayout()) continue;
      // Width is imposed from above and height is asked of the child. A wrapped text knows its
      // height only once its width is set, so the horizontal pass has to come first.
      const float length = axis == Axis::Horizontal ? Object().Size().x : child->Measure(axis).Preferred;
      child->PlaceAlong(axis, offset, length);
      // Only the vertical pass moves on; horizontally each child starts at offset 0 and fills the
      // column.
      if (axis == Axis::Vertical) offset += length;
    }
  }
  int Arrangements = 0;
};

class SceneObjectTest : public StageTest {
 protected:
  Events Take() { return std::exchange(events_, {}); }
  Events events_;
};

TEST_F(SceneObjectTest, AComponentLivesWithItsObject) {
  const Ref<SceneObject> tree = SceneObject::Create("tree");
  tree->SetActive(false).AddChild("child").Add<Probe>(events_);
  tree->SetParent(Root());
  StepFrames();
  EXPECT_THAT(Take(), IsEmpty());

  tree->SetActive(true);
  StepFrames(2);
  EXPECT_THAT(Take(), ElementsAre("awake", "enable", "start", "update", "late", "update", "late"));

  // Switching off and on again reports at once and brings no second awake or start. Destroy waits:
  // the handle is still valid on the next line, and the object gets one more update before it is
  // disabled and destroyed.
  tree->SetActive(false).SetActive(true).Destroy();
  EXPECT_TRUE(tree);
  StepFrames(2);
  EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "late", "disable", "destroy"));
  EXPECT_FALSE(tree);
  EXPECT_THAT(Root().Children(), IsEmpty());
}

TEST_F(SceneObjectTest, IsInjectedFromTheNearestContainerBeforeItWakes) {
  Services.BindValue(std::string("outer"));
  const Ref<SceneObject> tree = SceneObject::Create("tree");
  tree->Add<Probe>(events_).SetEnabled(false);
  SceneObject& scoped =
      tree->AddChild("scoped").SetInstaller([](Container& own) { own.BindValue(std::string("inner")); });
  scoped.AddChild("child").Add<Probe>(events_).SetEnabled(false);

  // Joining the stage wakes even the disabled probes, without a frame passing, but does not enable
  // them. Only "later", which is added enabled, logs "enable".
  tree->SetParent(Root());
  scoped.AddChild("later").Add<Probe>(events_);
  EXPECT_THAT(Take(), ElementsAre("awake outer", "awake inner", "awake inner", "enable"));
}

// The token is taken by value, so the coroutine keeps its own copy while suspended. Cancelling it
// makes the awaited delay throw, which is what sets the flag; the flag has to outlive the task.
Task<> NoteCancellation(CancellationToken token, bool* canceled) {
  try {
    co_await Delay(1h, token);
  } catch (const OperationCanceled&) {
    *canceled = true;
  }
}

TEST_F(SceneObjectTest, DestroyingEndsSubscriptionsAndTasksAndLeavesHandlesSafe) {
  const Ref<Label> label = Root().AddChild("parent").AddChild("label").Add<Label>();
  const Subject<Unit> stream;
  bool canceled = false;
  stream.Subscribe([label] { label->SetText("heard"); }).AddTo(label->Disposable);
  label->Tasks().Forget(NoteCancellation(label->Tasks().Token(), &canceled));

  Root().DestroyChildren();
  StepFrames();
  EXPECT_TRUE(canceled);
  EXPECT_FALSE(stream.HasObservers());
  EXPECT_FALSE(label);

  // The label is gone, but a handle that once pointed to something still accepts calls and they
  // have no effect: no child appears under the root and the probe never wakes.
  label->SetText("too late").SetEnabled(false);
  label->Object().SetActive(true).SetSize({1, 1}).SetParent(Root()).AddChild("child").Add<Probe>(events_);
  label->Object().Destroy();
  StepFrames();
  EXPECT_THAT(Root().Children(), IsEmpty());
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneObjectTest, HandlesInsideATreeDoNotKeepItForever) {
  WeakRef<Script> watched;
  {
    const Ref<SceneObject> tree = Root().AddChild("tree");
    Script& script = tree->AddChild("child").Add<Script>();
    // The tree owns the script, and the script's action holds a handle back to the tree.
    // Destroying the tree from inside that action must break the circle, or the weak handle below
    // would still find the script.
    script.EachFrame = [tree] { tree->Destroy(); };
    watched = script;
  }
  StepFrames();
  EXPECT_EQ(watched.Lock().Get(), nullptr);

  // The only handle to the object is a temporary that ends with this statement. A handle to a
  // component does not keep its object alive, so the label is already dead on the next line.
  const Ref<Label> orphan = SceneObject::Create("dropped")->Add<Label>();
  EXPECT_FALSE(orphan);
  EXPECT_FALSE(orphan->SetText("safe").Object().IsAlive());
  // A handle that never pointed to anything throws, unlike one whose target has died.
  EXPECT_THROW(Ref<Label>()->SetText(""), std::logic_error);
}

TEST_F(SceneObjectTest, ComponentsMayChangeTheTreeOrFailWithoutHarmingOthers) {
  const Ref<SceneObject> tree = SceneObject::Create("tree");
  SceneObject& shy = tree->AddChild("shy");
  // Changes the tree while it is being woken: the object switches itself off, so its Probe must
  // stay silent, and its parent gains 20 children during the walk over them.
  shy.Add<Script>().WhenAwake = [&] {
    shy.SetActive(false);
    for (int i = 0; i < 20; ++i) tree->AddChild("sibling");
  };
  shy.Add<Probe>(events_);
  tree->AddChild("faulty").Add<Script>().EachFrame = [] { throw std::runtime_error("broken"); };
  tree->AddChild("sound").Add<Probe>(events_);

  tree->SetParent(Root());
  StepFrames();
  // One set of events, all from "sound": the exception thrown by "faulty" is logged with its path
  // and does not stop the others from updating.
  EXPECT_THAT(Take(), ElementsAre("awake", "enable", "start", "update", "late"));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Test/tree/faulty: broken")));
  EXPECT_THROW(tree->SetParent(shy), std::logic_error);
}

TEST_F(SceneObjectTest, RectanglesFollowAnchorsAndTheScreen) {
  SceneObject& panel = Root().AddChild("panel").Stretch({.Left = 40, .Top = 100, .Right = 0, .Bottom = 20});
  SceneObject& corner = panel.AddChild("corner").Place(anchor::TopRight, {-10, -10}, {50, 30});
  SceneObject& bar = panel.AddChild("bar").StretchAlong(Axis::Horizontal, 0, 60, {.Left = 20, .Bottom = 5});
  // The screen spans -540 to 540 and -960 to 960. The insets give a left edge of -540 + 40 = -500,
  // a top of 960 - 100 = 860 and a bottom of -960 + 20 = -940.
  EXPECT_EQ(panel.WorldRect(), (Rect{{-500, -940}, {540, 860}}));
  EXPECT_EQ(corner.WorldRect(), (Rect{{480, 820}, {530, 850}}));
  EXPECT_EQ(bar.WorldRect(), (Rect{{-480, -935}, {540, -875}}));

  corner.AddChild("dim").Add<ScreenCover>();
  GetStage().GetScreen().Resize({1000, 960});
  StepFrames();
  // The height stays 1920 units, so a 1000 x 960 window is 1920 * 1000 / 960 = 2000 units wide.
  // The right edge moves to 1000 and the corner, 10 inside it, ends at 990.
  EXPECT_EQ(corner.WorldRect(), (Rect{{940, 820}, {990, 850}}));
  EXPECT_EQ(corner.Children()[0]->WorldRect(), (Rect{{-1000, -960}, {1000, 960}}));
}

TEST_F(SceneObjectTest, ConvertsPointsThroughTurnedAndScaledParents) {
  SceneObject& parent = Root().AddChild("parent").SetPosition({100, 0}).SetRotation(90).SetScale(2);
  SceneObject& child = parent.AddChild("child").SetPosition({10, 0});
  // The child's (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20) and moved by the
  // parent's (100, 0). Setting a world position runs the same steps backwards.
  EXPECT_NEAR(glm::distance(child.WorldPosition(), Vec2(100, 20)), 0, 1e-3);
  child.SetWorldPosition({60, 0});
  EXPECT_NEAR(glm::distance(child.Position(), Vec2(0, 20)), 0, 1e-3);
}

TEST_F(SceneObjectTest, LayoutSettlesWidthsBeforeHeightsAndThenRests) {
  SceneObject& outer = Root().AddChild("outer").SetWidth(1000);
  const Column& column = outer.Add<Column>();
  SceneObject& inner = outer.AddChild("inner");
  inner.Add<Column>();
  Label& text = inner.AddChild("text").Add<Label>("one two three four", 40).SetWrap();
  SceneObject& below = outer.AddChild("below");
  const auto offsetOfBelow = [&] {
    StepFrames();
    // The distance between the two top edges is the height of "inner", and so that of its text:
    // one line at width 1000, two at 200, nothing once the text is inactive.
    return outer.WorldRect().Max.y - below.WorldRect().Max.y;
  };

  const float line = offsetOfBelow();
  EXPECT_GT(line, 40);
  outer.SetWidth(200);
  EXPECT_FLOAT_EQ(offsetOfBelow(), 2 * line);
  text.SetText("one");
  EXPECT_FLOAT_EQ(offsetOfBelow(), line);
  text.Object().SetActive(false);
  EXPECT_FLOAT_EQ(offsetOfBelow(), 0);

  const int arrangements = column.Arrangements;
  GetStage().Drawing();
  const std::uint64_t revision = GetStage().Revision();
  // Setting values that are already in place must neither arrange again nor ask for a new drawing.
  outer.SetWidth(200).SetScale(1).SetActive(true);
  text.SetText("one");
  StepFrames(3);
  EXPECT_EQ(column.Arrangements, arrangements);
  EXPECT_EQ(GetStage().Revision(), revision);
}

TEST_F(SceneObjectTest, OnlyWhatCanShowAsksForANewDrawing) {
  SceneObject& popup = Root().AddChild("popup").Stretch();
  Canvas& canvas = popup.Add<Canvas>();
  SceneObject& rays = popup.AddChild("rays").Place(anchor::Center, {}, {10, 10});
  // Settles the frame and takes the drawing first, so that earlier changes are not counted. No
  // frame passes after the change, so the revision has to move at once.
  const auto changesAfter = [&](const auto& change) {
    StepFrames();
    GetStage().Drawing();
    const std::uint64_t before = GetStage().Revision();
    change();
    return GetStage().Revision() != before;
  };

  EXPECT_TRUE(changesAfter([&] { rays.SetRotation(10); }));
  EXPECT_TRUE(changesAfter([&] { canvas.SetEnabled(false); }));
  EXPECT_FALSE(changesAfter([&] {
    rays.SetRotation(20);
    rays.AddChild("spark").SetScale(2);
  }));
  EXPECT_TRUE(changesAfter([&] { canvas.SetEnabled(true); }));
  EXPECT_TRUE(changesAfter([&] { rays.SetRotation(30); }));
  EXPECT_TRUE(changesAfter([&] { canvas.SetEnabled(false); }));
  // Moving from under a disabled canvas to a visible parent brings the object into view, so it
  // counts although its old place was hidden.
  EXPECT_TRUE(changesAfter([&] { rays.SetParent(Root()); }));

  SceneObject& base = Root().AddChild("base").Stretch();
  const Ref<Camera> baseCamera = base.Add<Canvas>().WithCamera(CameraKind::Base).WorldCamera();
  SceneObject& overlay = Root().AddChild("overlay").Stretch();
  const Ref<Camera> overlayCamera = overlay.Add<Canvas>().WithCamera().WorldCamera();
  SceneObject& spinner = overlay.AddChild("spinner").Place(anchor::Center, {}, {10, 10});
  // The overlay's camera is on no stack yet, so nothing below it is shown and turning the spinner
  // changes nothing.
  EXPECT_FALSE(changesAfter([&] { spinner.SetRotation(10); }));
  EXPECT_TRUE(changesAfter([&] { baseCamera->Stack().Push(overlayCamera); }));
  EXPECT_TRUE(changesAfter([&] { spinner.SetRotation(20); }));
}

TEST_F(SceneObjectTest, SafeAreaPanelsFollowTheScreenWhileEnabled) {
  SceneObject& panel = Root().AddChild("panel").Stretch();
  SafeArea& safeArea = panel.Add<SafeArea>();
  GetStage().GetScreen().Resize({1080, 2400}, {.Top = 120, .Bottom = 80});
  EXPECT_EQ(panel.AnchorMin(), Vec2(0, 80.f / 2400));
  // The top inset takes 120 of 2400 pixels, which leaves 1 - 0.05 = 0.95.
  EXPECT_EQ(panel.AnchorMax(), Vec2(1, 0.95f));

  safeArea.SetEnabled(false);
  GetStage().GetScreen().Resize({1080, 2400});
  EXPECT_EQ(panel.AnchorMax(), Vec2(1, 0.95f));
  EXPECT_FALSE(GetStage().Root().AddChild("outside").Add<SafeArea>().IsEnabled());
}

TEST_F(SceneObjectTest, APoolReusesOnlyWhatIsReleasedAndAlive) {
  ObjectPool<Label> pool(
      [](SceneObject& parent) -> Ref<Label> { return parent.AddChild("item").Add<Label>(); });
  const Ref<Label> first = pool.Acquire(Root());
  pool.Release(first);
  // A second release of the same item must not store it twice, or the two acquires below would
  // hand one label to two users.
  pool.Release(first);
  EXPECT_FALSE(first->Object().IsActive());
  EXPECT_EQ(pool.Acquire(Root()), first);
  EXPECT_NE(pool.Acquire(Root()), first);

  pool.Release(first);
  // The item dies while it waits in the pool, so the next acquire has to pass over it and give a
  // living one.
  first->Object().DestroyNow();
  EXPECT_TRUE(pool.Acquire(Root()));
}

}  // namespace
}  // namespace lorvane
