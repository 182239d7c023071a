/*
 * Tests the popup that stands on its own, without the queue. Opening and closing return streams
 * that fire when the movement is over; meanwhile input is blocked, and navigation is paused from
 * opening until closing has finished. A header canvas with its own camera lets the tests see
 * whether the popup is drawn above it.
 */
#include <gmock/gmock.h>

#include "navigation/popups/standalone/popup_camera_exposer_base.h"
#include "presentation/camera/camera_stack_manager.h"
#include "support/engine/recorder.h"
#include "support/navigation/navigation_test.h"

namespace lorvane::navigation {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PopupBaseTest : public NavigationTest {
 protected:
  void Install(Container& container) override {
    Header = GameScene().Root().AddChild("header").Add<Canvas>(10).WithCamera();
    container.BindReference(*Header->WorldCamera()).WithId(HeaderCameraId);
    SceneObject& root = GameScene().Root().AddChild("popup");
    Popup = root.Add<PopupCameraExposerBase>(presentation::Kit(container, root).Popup());
  }
  void SetUp() override {
    StartAtHome();
    // The header joins the camera stack only after the start, and must be there before
    // IsOverHeader can compare positions.
    Get<presentation::CameraStackManager>().AddCanvasToStack(Header);
  }

  bool CatchesTouches() { return static_cast<bool>(GetStage().HitTest({0, 0})); }
  bool IsOverHeader() {
    return Get<CameraStack>().IndexOf(Popup->OverlayCamera()) >
           Get<CameraStack>().IndexOf(Header->WorldCamera());
  }

  Ref<Canvas> Header;
  Ref<PopupCameraExposerBase> Popup;
};

TEST_F(PopupBaseTest, PausesNavigationWhileOpenAndBlocksInputWhileItMoves) {
  const Recorder shown(Popup->DisplayPopup(false, true, true));
  EXPECT_TRUE(IsBlocked());
  Advance(1s);
  EXPECT_EQ(shown.Count(), 1);
  EXPECT_FALSE(IsBlocked());
  EXPECT_TRUE(CatchesTouches());

  const Recorder closed(Popup->ClosePopup(true, true));
  // While the popup moves out it still holds everything: input, the pause and its place above the
  // header. All three are given up when the movement ends.
  EXPECT_TRUE(IsBlocked());
  EXPECT_TRUE(Navigation().IsPaused());
  EXPECT_TRUE(IsOverHeader());
  Advance(1s);
  EXPECT_EQ(closed.Count(), 1);
  EXPECT_FALSE(IsBlocked());
  EXPECT_FALSE(Navigation().IsPaused());
  EXPECT_FALSE(IsOverHeader());
  EXPECT_FALSE(CatchesTouches());
}

TEST_F(PopupBaseTest, MisuseIsLoggedAndLeavesNoPauseBehind) {
  // Closing a popup that isn't open logs an error but still fires its stream, so a caller waiting
  // for it isn't left hanging.
  EXPECT_EQ(Recorder(Popup->ClosePopup(true, false)).Count(), 1);
  EXPECT_FALSE(IsBlocked());
  // The first call opens, the second is accepted as a duplicate and the third is logged. One close
  // then ends the pause, so repeated displays must not add pauses of their own.
  for (const bool acceptDuplicate : {false, true, false}) Popup->DisplayPopup(acceptDuplicate, false, false);
  Popup->ClosePopupImmediate();
  EXPECT_FALSE(Navigation().IsPaused());
  EXPECT_THAT(Log.TakeErrors(),
              ElementsAre(StartsWith("Trying to close popup that is not visible. "),
                          StartsWith("Trying to open popup on another with same instance. ")));
}

TEST_F(PopupBaseTest, PlaysSeveralMotionsOneAfterAnother) {
  const std::vector motions(
      3, presentation::PlayableAssetData(Popup->Object(), Timeline().Fade(Popup->Object(), 0, 1, 1s)));
  const Recorder shown(Popup->PopupBase::DisplayPopup(motions, false, true));
  // Three fades of one second take 3 seconds in a row. At 2.9 the last is still running and at 3.2
  // all are done; played together they would have ended after 1.
  Advance(2.9s);
  EXPECT_TRUE(IsBlocked());
  Advance(0.3s);
  EXPECT_EQ(shown.Count(), 1);
  EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace lorvane::navigation
