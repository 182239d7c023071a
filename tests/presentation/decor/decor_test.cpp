/*
 * Runs the decorative movers, fades and effects on a stage and samples them at chosen times. The
 * fixture offers two end points, an object to move and a picture beneath it, so components that
 * act on their children have something to reach. Durations that a test does not set are the
 * components' defaults, and the expected positions depend on them. Tolerances allow for the frame
 * in which a sample falls.
 */
#include "engine/scene/canvas.h"
#include "engine/ui/layout_element.h"
#include "presentation/decor/fade_sprites.h"
#include "presentation/decor/mask_interaction_parameters.h"
#include "presentation/decor/min_height_transition.h"
#include "presentation/decor/move_along_line.h"
#include "presentation/decor/point_to_point_mover.h"
#include "presentation/decor/rope_swing_manager.h"
#include "presentation/decor/rounded_button_random_animation.h"
#include "presentation/decor/sprite_alpha_fade_loop.h"
#include "presentation/decor/star_effects.h"
#include "presentation/decor/witch_fly_movement.h"
#include "support/presentation/kit_test.h"

namespace lorvane::presentation {
namespace {

class Decor : public KitTest {
 protected:
  // A linear curve makes positions and alphas proportional to time, so the expected values can be
  // worked out by hand.
  const KeyframeCurve steady_ = KeyframeCurve::Between(0, 1, Ease::Linear);
  SceneObject& a_ = Root().AddChild("a").SetPosition({-100, 0});
  SceneObject& b_ = Root().AddChild("b").SetPosition({100, 0});
  SceneObject& thing_ = Root().AddChild("thing");
  // Sits on a child, so it can be flipped or faded without touching the object that moves.
  Image& picture_ = thing_.AddChild("picture").Add<Image>(Color::White());
};

TEST_F(Decor, AMoverTurnsRoundForTheWayBackAndRestsWhileHidden) {
  const auto& mover =
      thing_.Add<PointToPointMover>(PointToPointMover::Settings{.PointA = a_,
                                                                .PointB = b_,
                                                                .Mode = MoveMode::PingPong,
                                                                .MoveCurve = steady_,
                                                                .Mirror = MirrorMode::FlipX,
                                                                .Picture = picture_.Object()});
  // One way takes 2 s. After 1.5 s the mover is three quarters across, at 50; after 3 s halfway
  // back, at 0 and flipped; after 4.5 s a quarter into the next trip, at -50.
  for (const auto& [x, flipped] : {std::pair{50.f, false}, {0.f, true}, {-50.f, false}}) {
    Advance(1.5s);
    EXPECT_NEAR(thing_.WorldPosition().x, x, 8);
    EXPECT_EQ(mover.CurrentFlip(), flipped);
  }
  thing_.SetActive(false);
  StepFrames();
  // Nothing may be left waiting in the loop while the mover is hidden, or it would go on waking
  // the game for a picture that is not seen.
  EXPECT_FALSE(Loop.TimeUntilNextDue());
}

TEST_F(Decor, AMoverThatDoesNotLoopJumpsBackAndStops) {
  thing_.Add<PointToPointMover>(PointToPointMover::Settings{.PointA = a_, .PointB = b_, .Loop = false});
  Advance(1.9s);
  // Just before the end of the trip, to show that it did get across before it jumped back.
  EXPECT_GT(thing_.WorldPosition().x, 90);
  Advance(1s);
  EXPECT_EQ(thing_.WorldPosition().x, -100);
}

TEST_F(Decor, AFadeLoopReturnsOrStartsAgain) {
  for (const bool pingPong : {true, false}) {
    auto& loop = thing_.Add<SpriteAlphaFadeLoop>(SpriteAlphaFadeLoop::Settings{.TargetRenderer = picture_,
                                                                               .StartAlphaPercent = 20,
                                                                               .PauseBetweenFades = 1,
                                                                               .PingPong = pingPong,
                                                                               .EaseInCurve = steady_,
                                                                               .EaseOutCurve = steady_});
    // The fade up is over and the pause of one second is under way, so the picture is fully opaque
    // in both modes.
    Advance(1.5s);
    EXPECT_FLOAT_EQ(picture_.Alpha(), 1);
    Advance(0.8s);
    // The next fade is 0.3 s old and has covered 0.3 * 0.8 = 0.24: down from 1 to 0.76, or up
    // again from 0.2 to 0.44.
    EXPECT_NEAR(picture_.Alpha(), pingPong ? 0.8f : 0.4f, 0.05f);
    // The next round adds a second loop to the same object, and two running loops would both write
    // the picture's alpha.
    loop.SetEnabled(false);
  }
}

TEST_F(Decor, ACarRidesItsSaggingLineAndPausesAtTheEnd) {
  auto& line = Root().AddChild("wire").Add<LineBetweenPoints>(
      LineBetweenPoints::Settings{.PointA = a_, .PointB = b_, .PointCount = 9, .CurveAmount = 40});
  thing_.Add<MoveAlongLine>(
      MoveAlongLine::Settings{.Line = line, .StartNormalized = 0.5f, .MoveCurve = steady_});
  StepFrames();
  // Halfway along, the line hangs by its full 40 units.
  EXPECT_LT(glm::distance(thing_.WorldPosition(), Vec2(0, -40)), 3);
  Advance(1.25s);
  EXPECT_EQ(thing_.WorldPosition(), Vec2(100, 0));
  Advance(1.75s);
  // A quarter of the way along, the sag is 4 * 0.25 * 0.75 * 40 = 30.
  EXPECT_LT(glm::distance(thing_.WorldPosition(), Vec2(-50, -30)), 5);
}

TEST_F(Decor, AWitchFacesWhereSheFlies) {
  thing_.Add<WitchFlyMovement>(WitchFlyMovement::Settings{
      .TravelDistance = 400, .MoveSpeed = 200, .WaitMax = 1, .VerticalAmplitude = 50});
  Advance(1s);
  // At 200 units a second she is halfway through the trip of 400, at the top of her arc.
  EXPECT_LT(glm::distance(thing_.Position(), Vec2(200, 50)), 8);
  // The picture looks left by itself, so it is mirrored for the flight to the right.
  EXPECT_EQ(thing_.Scale().x, -1);
  Advance(2.5s);
  // The trip takes 2 s and the wait 1 s, which leaves 0.5 s for the way back: 400 - 100 = 300.
  EXPECT_NEAR(thing_.Position().x, 300, 12);
  EXPECT_EQ(thing_.Scale().x, 1);
}

TEST_F(Decor, ARopeSwingsItsLoadAndHoldsTogether) {
  thing_.SetPosition({-100, -300});
  Line& line = Root().AddChild("rope").Add<Line>(4);
  Root().Add<RopeSwingManager>(std::vector<RopeSwingManager::Rope>{{a_, thing_, line}});
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    Advance(0.1s);
    widest = std::max(widest, std::abs(thing_.Rotation()));
    // The load hangs 300 below its anchor at the start, and the rope must neither stretch nor
    // shrink as it swings.
    EXPECT_NEAR(glm::distance(thing_.WorldPosition(), a_.WorldPosition()), 300, 0.01);
  }
  EXPECT_NEAR(widest, 30, 0.5);
  const auto points = line.Points();
  ASSERT_EQ(points.size(), 10u);
  // Ten points make nine pieces of about 300 / 9 = 33 units. The bend makes the line a little
  // longer than the straight distance.
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(glm::distance(points[i - 1], points[i]), 34, 3);
}

TEST_F(Decor, ButtonsStirInTurnExceptTheLockedOne) {
  std::vector<int> stirred;
  RoundedButtonRandomAnimation::Settings settings{.MaxSecond = 2};
  for (int i = 0; i < 3; ++i) {
    auto& animator = Root().AddChild("button").Add<Animator>();
    // The index is captured by value, since the signal fires long after the loop has ended.
    animator.WhenTrigger("RandomStand",
                         Timeline().Signal([&, i](SceneObject&) { stirred.push_back(i); }).Then(0.1s));
    animator.SetBool("Locked", i == 1);
    settings.Animators.push_back(animator);
  }
  thing_.Add<RoundedButtonRandomAnimation>(settings);
  Advance(12s);
  // The locked button is passed over and the turn goes round to the first again.
  EXPECT_THAT(stirred, testing::ElementsAre(0, 2, 0));
}

TEST_F(Decor, AsManyStarsLightUpAsTheLevelSays) {
  const VfxController::Effect stars = [](SceneObject& root) {
    std::vector<Ref<SceneObject>> row;
    for (int i = 0; i < 3; ++i) row.push_back(root.AddChild("star").Add<Image>().Object());
    root.Add<StarFxController>(row, 0, 0.5f);
  };
  auto& stand = a_.Add<VfxController>(std::array<std::vector<VfxController::Effect>, 5>{{{stars}}},
                                      std::vector<VfxController::Effect>{});
  // Counts only stars that are active and enabled, since the whole row exists from the start.
  const auto lit = [&] {
    return std::ranges::count_if(a_.GetAllInChildren<Image>(),
                                 [](auto& star) { return star->IsActiveAndEnabled(); });
  };
  // Level 9 asks for more stars than the row has, so all three light up.
  for (const auto& [level, expected] : {std::pair{2, 2}, {9, 3}}) {
    stand.ChangedLevel(level);
    Advance(0.75s);
    // Stars light up one after another. The second round starts from one again, so the stars of
    // the level before must be gone.
    EXPECT_EQ(lit(), 1);
    Advance(3s);
    EXPECT_EQ(lit(), expected);
  }
}

TEST_F(Decor, DepthAlphaAndHeightReachWhatIsBelow) {
  // The picture is inactive from here on, so each of the following changes also has to reach
  // inactive children.
  const Canvas& layer = picture_.Object().SetActive(false).Add<Canvas>(2);
  auto& parameters =
      thing_.Add<MaskInteractionParameters>(MaskInteractionParameters::Settings{.SelfInit = true});
  parameters.UpdateDepth(3000, 3100);
  // The canvas keeps its own order on top of the second depth: 3100 + 2.
  EXPECT_EQ(layer.SortingOrder(), 3102);

  auto& fade = thing_.Add<FadeSprites>();
  // The component applies its alpha as soon as it is added, and that starts at 0.
  EXPECT_EQ(picture_.Alpha(), 0);
  fade.Alpha = 0.5f;
  MinHeightTransition(thing_.Add<LayoutElement>().SetMin(Axis::Vertical, 100), 300, 1s, Ease::Linear);
  Advance(0.5s);
  EXPECT_EQ(picture_.Alpha(), 0.5f);
  // Half of the linear second has passed: 100 + (300 - 100) / 2 = 200.
  EXPECT_NEAR(thing_.Measure(Axis::Vertical).Min, 200, 8);
}

}  // namespace
}  // namespace lorvane::presentation
