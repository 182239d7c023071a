/*
 * Shows switches, sliders, tabs and count bubbles in the kit and works them with taps and drags.
 * Recorders collect what each control reports, while the slider, label or group beneath shows what
 * the player would see. Snapping takes time, so a test advances the clock after a gesture before
 * it reads the result.
 */
#include "presentation/controls/improved_slider.h"
#include "presentation/controls/improved_toggle.h"
#include "presentation/controls/remaining_count_exposer.h"
#include "presentation/controls/tabs.h"
#include "support/engine/recorder.h"
#include "support/presentation/kit_test.h"

namespace lorvane::presentation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using KitControls = KitTest;

TEST_F(KitControls, ASwitchFlipsOnATapAndFollowsADrag) {
  const auto toggle = Show([](Kit& kit) { return kit.Stack().Switch("music"); });
  const Ref<Slider> slider = toggle.Object().Get<Slider>();
  Recorder chosen(toggle->AsObservable());
  // With game time stopped, the switch has to snap in unscaled time.
  Loop.SetTimeScale(0);

  // The second tap comes while it still snaps.
  Tap(toggle);
  Tap(toggle);
  Advance(0.5s);
  EXPECT_THAT(chosen.Take(), ElementsAre(true, false));
  EXPECT_EQ(slider->Value(), 0);

  // Its knob travels 72 units.
  for (const auto& [travel, side] : {std::pair{30.f, false}, {40.f, true}, {-30.f, true}, {-90.f, false}}) {
    // The side is decided at half the way, 36 units. From the left 30 falls back and 40 goes over;
    // from the right 72 - 30 = 42 stays. Each drag reports its result once, even when the side has
    // not changed.
    Drag({0, 0}, {travel, 0});
    Advance(0.5s);
    EXPECT_THAT(chosen.Take(), ElementsAre(side)) << travel;
    EXPECT_EQ(slider->Value(), side ? 1 : 0);
  }

  // Setting the value from code moves the knob at once and reports nothing.
  toggle->SetSelected(true);
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_THAT(chosen.Take(), IsEmpty());
}

TEST_F(KitControls, ScrollingFromASwitchLeavesItAlone) {
  const auto toggle = Show([](Kit& kit) {
    const Box content = kit.View().Body().ScrollList().Content();
    const auto first = content.Switch("music");
    // Makes the content much taller than the view, so that the list has something to scroll.
    content.Stack().Height(5000);
    return first;
  });
  const Recorder chosen(toggle->AsObservable());
  // The drag starts on the switch but runs vertically, so it belongs to the list and must not
  // count as a tap either.
  Drag(toggle.Object().WorldCenter(), toggle.Object().WorldCenter() + Vec2{0, 100});
  EXPECT_THAT(chosen.Values, IsEmpty());
}

TEST_F(KitControls, ASliderSnapsToItsNearestStepAndATapSendsItToTheEnd) {
  SceneObject& track = Root().AddChild("track").SetSize({1000, 100});
  track.Add<HitArea>();
  Label& label = Root().AddChild("value").Add<Label>();
  Slider& slider = track.Add<Slider>(track.AddChild("handle")).SetRange(20, 60);
  track.Add<ImprovedSlider>(ImprovedSlider::Settings{
      .Slider = slider, .CurrentValueLabel = label, .CurrentValueSuffix = "%", .SnappingPercentage = 0.25f});

  // The finger ends at (110 + 500) / 1000 = 0.61 of the track, which is about 44. A quarter of the
  // range is 10, so the nearest step is 40.
  Drag({-490, 0}, {110, 0});
  Advance(0.5s);
  EXPECT_EQ(label.Text(), "40%");
  // The middle of the track stands for 40, yet the tap moves the slider on to its end.
  Tap(Vec2{0, 0});
  Advance(0.5s);
  EXPECT_EQ(label.Text(), "60%");
}

TEST_F(KitControls, AHiddenTabLeavesItsRoomAndAHiddenPageTakesNoTaps) {
  const auto [join, create, page, button] = Show([](Kit& kit) {
    const Box card = kit.View().Card();
    const Box bar = card.TabBar();
    const Box column = card.Stack().Column();
    return std::tuple{bar.Tab("join", "caption"), bar.Tab("create", "caption"), column.AsTabPage(),
                      column.Button("go", Tone::Confirm)};
  });
  const Recorder tabClicks(join->OnClickAsObservable());
  const Recorder pageClicks(button->OnClickAsObservable());

  // Taken before the tab is hidden, because the layout then changes: the other tab spreads into
  // the room, and a tap at this place reaches it.
  const Vec2 createPlace = create.Object().WorldCenter();
  create->SetVisible(false);
  Tap(createPlace);
  EXPECT_EQ(tabClicks.Count(), 1);

  Tap(button);
  page->SetVisible(false);
  Tap(button);
  EXPECT_EQ(pageClicks.Count(), 1);
  // The page is hidden without being deactivated, so it must turn taps away in some other way.
  EXPECT_TRUE(button.Object().IsActiveInHierarchy());
}

TEST_F(KitControls, ACountShowsOnlyAboveZeroAndKeepsItsLastFigure) {
  const auto count = Show([](Kit& kit) { return kit.Stack().CountBubble(); });
  count->SetRemaining(3);
  EXPECT_EQ(count.Group()->Alpha(), 1);
  count->SetRemaining(0);
  EXPECT_EQ(count.Group()->Alpha(), 0);
  // Zero only fades the bubble out; the label is not rewritten, so no 0 is seen.
  EXPECT_EQ(count.Object().GetInChildren<Label>()->Text(), "3");
}

}  // namespace
}  // namespace lorvane::presentation
