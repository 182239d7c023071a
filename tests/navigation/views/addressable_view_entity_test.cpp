/*
 * Takes a view whose objects are loaded on demand through visits, returns, a failing template and
 * the end of its scene. The function given to BindViewEntity builds the objects, and
 * AddressableLoaded counts each finished load before passing it to the base. A load pauses
 * navigation and blocks input, so the tests step until the move is at rest and then check that
 * nothing is still held.
 */
#include "navigation/views/addressable_view_entity.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "navigation/views/bind_view_entity.h"
#include "support/navigation/navigation_test.h"

namespace lorvane::navigation {
namespace {

using enum ViewEntityId;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct SampleExposer : AddressableViewExposer {
  Ref<Button> buyButton;
  Ref<Image> logo;
};

// Keeps its objects while the player visits the avatars.
class SampleView final : public AddressableViewEntity<SampleExposer> {
 public:
  SampleView() : AddressableViewEntity(Shop) {}

  Subject<Unit> Requests;
  int Loads = 0;
  bool LogoReadWhenShown = false;

 private:
  void InitializeController() override { EnterOn(Requests); }
  // Leaving for the avatars only hides the objects; going anywhere else, such as back home,
  // releases them and the next visit loads again.
  bool ShouldReleaseWhenGoingTo(const ViewEntity& to) const override { return to.Id() != Avatar; }
  void AddressableLoaded() override {
    ++Loads;
    // Read before the base is called, so it records whether the picture was there at the moment
    // the load was reported.
    LogoReadWhenShown = ViewExposer()->logo->GetSprite().HoldsPixels();
    AddressableViewEntity::AddressableLoaded();
  }
};

class AddressableViewTest : public NavigationTest {
 protected:
  void Install(Container& container) override {
    BindBlankView(Avatar);
    BindViewEntity<SampleView>(container, "Sample/SampleView", [this](presentation::Kit& kit) {
      // Checked at each build, so a test can break the template and mend it between two visits.
      if (TemplateIsBroken) throw std::runtime_error("broken");
      const presentation::ViewFrame view = kit.View();
      const auto card = view.Card();
      return SampleExposer{
          {view}, card.Button("buy", presentation::Tone::Confirm), card.Picture("logo/logo")};
    });
  }

  SampleView& View() const { return Get<SampleView>(); }
  std::size_t StackedCameras() const { return BaseCamera().Stack().Entries().size(); }
  void ExpectNothingHeld() const {
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Navigation().GetPauseIds(), "");
    EXPECT_TRUE(Navigation().Value().IsAtRest());
  }

  bool TemplateIsBroken = false;
};

TEST_F(AddressableViewTest, EachVisitLoadsShowsAndReleasesWithInputBlockedMeanwhile) {
  StartAtHome();
  for (int visit = 1; visit <= 2; ++visit) {
    View().Requests.OnNext({});
    // This second request comes while the first move is under way and has no effect: one click
    // sounds and one pause is held.
    View().Requests.OnNext({});
    EXPECT_THAT(TakeSounds(), ElementsAre("sound/click"));
    EXPECT_EQ(Navigation().GetPauseIds(), "LoadAddressableViewAsync Sample/SampleView");
    StepFrames(3);
    EXPECT_TRUE(IsBlocked());
    ASSERT_TRUE(StepUntilAtRest());
    ExpectNothingHeld();
    EXPECT_EQ(View().Loads, visit);
    EXPECT_EQ(StackedCameras(), 1u);
    const Ref<Button> button = View().ViewExposer()->buyButton;

    PressBack();
    EXPECT_TRUE(IsBlocked());
    ASSERT_TRUE(StepUntilAtRest());
    StepFrames();
    ExpectNothingHeld();
    // The reference taken during the visit now tests false, so the button itself is gone and not
    // just the exposer.
    EXPECT_FALSE(button);
    EXPECT_FALSE(View().ViewExposer());
    EXPECT_EQ(StackedCameras(), 0u);
  }
}

TEST_F(AddressableViewTest, WhereOtherThreadsReadPicturesTheViewShowsOnceItsOwnAreRead) {
  Get<Assets>().DecodeOnWorkers();
  StartAtHome();
  // Keeps the threads busy for a while, so that the view's own picture is read well after it is asked for.
  Pictures& pictures = Get<Pictures>();
  std::vector<Sprite> others;
  for (const std::string& address : pictures.Addresses()) {
    // The view's own picture is left out, or it would be read ahead with the others.
    if (!address.starts_with("logo/")) others.push_back(pictures.Get(address));
  }
  const Subscription reading = Get<Assets>().ReadAhead(others).Subscribe();
  View().Requests.OnNext({});
  // The workers run in real time, not in stepped frames, hence the sleep. The limit of 2000 frames
  // keeps a load that never ends from hanging the test.
  for (int frame = 0; frame < 2000 && View().Loads == 0; ++frame) {
    // The objects may exist before their picture is read, but until the load is reported no camera
    // may be stacked to draw them.
    if (View().ViewExposer()) EXPECT_EQ(StackedCameras(), 0u);
    std::this_thread::sleep_for(1ms);
    StepFrames();
  }
  ASSERT_EQ(View().Loads, 1);
  EXPECT_EQ(StackedCameras(), 1u);
  EXPECT_TRUE(View().LogoReadWhenShown);
}

TEST_F(AddressableViewTest, KeptObjectsAreHiddenAndShownAgainWithoutALoad) {
  StartAtHome();
  GoTo(Shop);
  const Ref<Button> button = View().ViewExposer()->buyButton;
  GoTo(Avatar);
  EXPECT_FALSE(button->IsActiveAndEnabled());
  EXPECT_EQ(StackedCameras(), 0u);

  PressBack();
  ASSERT_TRUE(StepUntilAtRest());
  EXPECT_TRUE(button->IsActiveAndEnabled());
  EXPECT_EQ(StackedCameras(), 1u);
  // Still the first load: the button is the same object, switched off and on again.
  EXPECT_EQ(View().Loads, 1);
}

TEST_F(AddressableViewTest, ATemplateThatFailsLeavesThePlayerWhereTheyWere) {
  StartAtHome();
  GoTo(Avatar);
  const ViewState before = Navigation().Value();
  TemplateIsBroken = true;
  GoTo(Shop);
  EXPECT_THAT(Log.TakeErrors(), Contains("No object loaded for address Sample/SampleView"));
  ExpectNothingHeld();
  EXPECT_EQ(Navigation().Value(), before);
  // Home and the avatars; the failed move has left no entry for the shop.
  EXPECT_EQ(Get<INavigationHistory>().History().Value().size(), 2u);

  TemplateIsBroken = false;
  GoTo(Shop);
  EXPECT_EQ(CurrentView(), Shop);
}

TEST_F(AddressableViewTest, TheSceneMayEndInTheMiddleOfAMove) {
  StartAtHome();
  GoTo(Shop);
  PressBack();
  // Ends the scene with the move back still under way. The second that follows gives leftover work
  // time to run, and it must log no error.
  GameScene().Services().Dispose();
  Advance(1s);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace lorvane::navigation
