/*
 * Checks the order of overlay cameras in the base camera's stack, and two small screen components.
 * Canvases go in through the manager, which places them by sorting order, while the utilities move
 * cameras directly; both work on the same stack. The expected orders are strings of canvas names,
 * first entry first.
 */
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/camera/camera_stack_utils.h"
#include "presentation/camera/screen_ratio_scaler.h"
#include "presentation/camera/synchronized_text.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

class CameraStackTest : public StageTest {
 protected:
  Ref<Canvas> Add(const char* name, int order) {
    const Ref<Canvas> canvas = Root().AddChild(name).Add<Canvas>(order).WithCamera();
    manager_.AddCanvasToStack(canvas);
    return canvas;
  }

  std::string Order() const {
    std::string names;
    for (const auto& entry : stack_.Entries()) names += entry.Overlay->Object().Name();
    return names;
  }

  // Declared before the stack, which is a reference taken from the manager's base camera.
  CameraStackManager& manager_ = Root().Add<CameraStackManager>(Root().Add<Camera>(CameraKind::Base));
  CameraStack& stack_ = manager_.BaseCamera->Stack();
};

TEST_F(CameraStackTest, ACanvasGoesBeforeTheFirstThatSortsAboveIt) {
  // This camera has no canvas and so no sorting order; the manager has to pass over it when it
  // looks for a place.
  stack_.Push(Root().AddChild("-").Add<Camera>());
  Add("A", 0);
  const Ref<Canvas> b = Add("B", 10);
  Add("C", 20);
  Add("D", 10);
  Add("E", -5);
  EXPECT_EQ(Order(), "-EABDC");
  // An update takes the canvas out and inserts it anew, so it lands behind D, which has the same
  // order 10.
  manager_.UpdateCanvasInStack(b);
  EXPECT_EQ(Order(), "-EADBC");
  manager_.UpdateCanvasInStack(b->SetSortingOrder(30));
  EXPECT_EQ(Order(), "-EADCB");

  manager_.RemoveCanvasFromStack(b);
  // Removing twice does nothing more, and updating a canvas that is not in the stack must not add
  // it.
  manager_.RemoveCanvasFromStack(b);
  manager_.UpdateCanvasInStack(b);
  EXPECT_EQ(Order(), "-EADC");
}

TEST_F(CameraStackTest, SwappedCamerasKeepTheirOwnCanvases) {
  const Ref<Canvas> a = Add("A", 0);
  Add("X", 10);
  const Ref<Canvas> b = Add("B", 20);
  // The call sets an order rather than toggling it, so the second round changes nothing.
  for (int twice = 0; twice < 2; ++twice) {
    CameraStackUtils::SetFromCameraToFront(stack_, a->WorldCamera(), b->WorldCamera());
    EXPECT_EQ(Order(), "BXA");
  }
  // Goes by the canvas's own camera, not by its old place: after the swap B comes first, and it is
  // B that must leave. N with order 5 then goes before X with 10.
  manager_.RemoveCanvasFromStack(b);
  Add("N", 5);
  EXPECT_EQ(Order(), "NXA");

  // B is no longer in the stack, so there is nothing to swap. Setting a position, in contrast,
  // inserts a missing camera.
  CameraStackUtils::SwapCameraIndexes(stack_, b->WorldCamera(), a->WorldCamera(), false);
  EXPECT_EQ(Order(), "NXA");
  CameraStackUtils::SetCameraPositionInStack(stack_, b->WorldCamera(), 1);
  EXPECT_EQ(Order(), "NBXA");
}

using ScreenUtilitiesTest = StageTest;

TEST_F(ScreenUtilitiesTest, TheRatioScalerMultipliesTheScaleOnce) {
  SceneObject& object = Root().AddChild("scaled").SetScale(2);
  object.Add<ScreenRatioScaler>(KeyframeCurve{{540.f / 960, 3}, {1, 9}});
  // Switching the object off and on must not apply the factor again: 2 * 3 = 6, where a second
  // time would give 18.
  object.SetActive(false).SetActive(true);
  EXPECT_EQ(object.Scale(), Vec2(6));
}

TEST_F(ScreenUtilitiesTest, TextIsCopiedWhileBothLabelsAreEnabled) {
  Label& source = Root().Add<Label>("one");
  Label& copy = Root().Add<Label>();
  Root().Add<SynchronizedText>(source, copy);
  StepFrames();
  // The text changes and the label is disabled before the next frame, so the copy keeps what it
  // had.
  source.SetText("two").SetEnabled(false);
  StepFrames();
  EXPECT_EQ(copy.Text(), "one");
}

}  // namespace
}  // namespace lorvane::presentation
