/*
 * Builds the home screen from kit pieces and returns a HomeViewExposer, through which other code
 * reaches its buttons, frames, slots and clips. BuildHomeView lays out the logo, the two side
 * columns, the play button and the row of tiles, and then makes the animations that move them.
 * Parts that depend on the player's progress start hidden, and HomeViewEntity shows them when home
 * is about to open. The ornament of the play button is a template of its own, loaded by address.
 */
#include "shell/home/home_template.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/scene/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "presentation/decor/rounded_button_random_animation.h"
#include "presentation/edition/referenced_loaders.h"
#include "presentation/kit/kit.h"
#include "presentation/labels/play_button_label_behaviour.h"
#include "shell/home/logo.h"

namespace lorvane::shell {
namespace {

using namespace presentation;
using hud::HomeViewExposer;

// The three heights among these values are offsets handed to Pin, not sizes: they say how far a
// piece sits from its anchor.
constexpr float SideButtonsHeight = 40;
constexpr float SideButtonsGap = 6 * look::Step;
constexpr float PlayButtonHeight = 500;
constexpr float TilesHeight = 140;
constexpr float OrnamentSize = 104;
constexpr float OrnamentTilt = 20;
constexpr float StirDegrees = 6;
constexpr Seconds StirTime{0.8};

// An empty place for a button that a feature brings later. It starts inactive, so nothing shows
// there until it is switched on.
Ref<SceneObject> AddSlot(const Box& parent, std::string name) {
  SceneObject& slot = parent.Object().AddChild(std::move(name));
  slot.SetActive(false);
  return slot;
}

// The sign of inwards turns the same margin towards the middle of the screen: 1 for the left
// column, -1 for the right one.
Box AddSide(const Box& area, std::string name, Vec2 edge, float inwards) {
  return area.Column(std::move(name))
      .Gap(SideButtonsGap)
      .Pin(edge, {inwards * (look::ScreenMargin + look::Gap), SideButtonsHeight});
}

// A picture at each end of the play button.
void AddOrnaments(const Box& frame, std::string_view picture) {
  // The two pictures sit at opposite corners and tilt in opposite directions, 20 and -20, so a
  // change to one usually needs its mirror image in the other.
  frame.Picture(picture, OrnamentSize)
      .Straddle(anchor::TopLeft, {look::Gap, -look::Step})
      .Object()
      .SetRotation(OrnamentTilt);
  frame.Picture(picture, OrnamentSize)
      .Straddle(anchor::BottomRight, {-look::Gap, look::Gap})
      .Object()
      .SetRotation(-OrnamentTilt);
}

// The frame covers the play button as a layer of its own, so the ornaments and whatever else is
// added to it can be shown or hidden together.
Box AddFrame(const Box& play, std::string name, std::string_view picture) {
  const Box frame = play.Stack(std::move(name)).Cover();
  AddOrnaments(frame, picture);
  return frame;
}

// Stacks two alternative frames around one button, decoration and expert. HomeViewEntity switches
// them in EnableExpertMode so that one shows at a time. The whole stack is returned, not just the
// button, so that popping in and wobbling carry the frames along.
Box AddPlayButton(const Box& area, HomeViewExposer& home) {
  const Box play = area.Stack("main").Pin(anchor::Bottom, {0, PlayButtonHeight});
  const ButtonPiece button = play.Button("play", Tone::Play).Large();
  button.Object().Add<PlayButtonLabelBehaviour>(button.Caption());
  home.toGameButton = button;
  // The edition's own ornament, which comes as a template of its own.
  const Box decoration = play.Stack("decoration").Cover();
  // HomeInstaller binds BuildPlayButtonOrnament under this same address; the two must agree or the
  // ornament has nothing to load.
  decoration.Object().Add<PrefabLoader>(std::string(PlayButtonOrnamentAddress));
  home.decorationFrame = decoration;

  const Box expert = AddFrame(play, "expert", "items/star").Hidden();
  expert.Pill(Surface::Gold).Straddle(anchor::Top, {0, look::Step}).Line(Text("Home/Expert"));
  home.expertModeFrame = expert;
  return play;
}

// Both buttons start hidden because they have to be unlocked first, and HomeViewEntity decides
// that anew each time home warms up.
Box AddTiles(const Box& area, HomeViewExposer& home) {
  const Box tiles = area.Row("tiles").Pin(anchor::Bottom, {0, TilesHeight});
  const ButtonPiece daily = tiles.TileButton("daily", "items/calendar", Text("Home/Daily")).Hidden();
  home.dailyPuzzleButton = daily;
  // Hidden separately from its button: an unlocked puzzle shows the bubble only while today's has
  // not been completed.
  home.dailyPuzzleAlert = daily.Face().AlertBubble().Hidden();
  const ButtonPiece collection =
      tiles.TileButton("collection", "home/collection", Text("Home/Collection")).Hidden();
  home.collectionButton = collection;
  // Only the icon breathes, while the wobble from AddIdleStirring turns the whole button, so the
  // two motions act on different objects.
  daily.Icon().Breathing();
  collection.Icon().Breathing();
  home.teamSlot = AddSlot(tiles, "team");
  return tiles;
}

// Now and then one of the buttons that show gives a little wobble, to catch the eye; hidden ones are passed
// over. The play button wobbles with the leaves that frame it, and the features that put their buttons in
// the slots later have them wobble with their slot.
void AddIdleStirring(const Box& area, std::initializer_list<Ref<SceneObject>> buttons) {
  std::vector<Ref<Animator>> animators;
  for (const Ref<SceneObject>& button : buttons) {
    // Each button gets an animator of its own, which wobbles just that button when the shared
    // trigger is set on it.
    animators.push_back(button->Add<Animator>().WhenTrigger(
        RoundedButtonRandomAnimation::RandomStandTrigger, Timeline().Wobble(*button, StirDegrees, StirTime)));
  }
  // The duration comes from the same constant as the wobble, 0.8 seconds, so that the two stay in
  // step.
  area.Object().Add<RoundedButtonRandomAnimation>(
      RoundedButtonRandomAnimation::Settings{.Animators = std::move(animators),
                                             .MinSecond = 4,
                                             .MaxSecond = 9,
                                             .AnimationDuration = StirTime.count()});
}

}  // namespace

// Fills whatever loads it, so that the leaves, which are placed by corners, end up at the ends of
// the play button.
void BuildPlayButtonOrnament(Kit& kit) { AddOrnaments(kit.Stack().FillWidth().FillHeight(), "items/leaf"); }

HomeViewExposer BuildHomeView(Kit& kit) {
  const ViewFrame view = kit.View();
  const Box area = view.Area();
  HomeViewExposer home;
  home.overlayCamera = view.Root().Get<Camera>();

  const Ref<SceneObject> logo = AddLogo(area);
  // Stretched over the whole logo, with a hit area so that it can take presses without showing a
  // picture.
  home.debugArea = logo->AddChild("debug").Stretch();
  home.debugArea->Add<HitArea>();

  const Box left = AddSide(area, "left", anchor::Left, 1);
  home.leaderboardSlot = AddSlot(left, "tournament");
  home.piggyBankSlot = AddSlot(left, "piggy_bank");

  const Box right = AddSide(area, "right", anchor::Right, -1);
  home.leagueSlot = AddSlot(right, "league");
  const ButtonPiece badges =
      right.RoundButton("badges", "badges/badge_3_1", HomeViewExposer::RoundButtonSize);
  badges.AddTag(Text("Home/Badges"));
  home.BadgesButton = badges;

  const Box play = AddPlayButton(area, home);
  const Box tiles = AddTiles(area, home);
  // Has to follow AddPlayButton and AddTiles: the daily and collection buttons read here are not
  // set in the exposer before AddTiles has run.
  AddIdleStirring(area,
                  {badges.Object(), home.dailyPuzzleButton->Object(), home.collectionButton->Object(),
                   play.Object(), home.leaderboardSlot, home.piggyBankSlot, home.leagueSlot, home.teamSlot});

  // The logo stays where the loading screen had it, and the buttons gather around it.
  home.fromLoadingViewInPlayableData = view.Clip(
      Timeline().Activate(area).PopIn(play).At(0.1s).PopIn(tiles).At(0.2s).PopIn(left).PopIn(right));
  // The area is deactivated only after the outward motion has ended, or the view would vanish
  // before it could be seen leaving.
  home.tutoTransitionPlayableData = view.Clip(view.OutMotion().Then().Deactivate(area));
  // Both ways out share one clip, so a change to it shows whether or not home had been opened
  // before.
  home.viewOutPlayableData = home.tutoTransitionPlayableData;
  // Sets the four groups back to full scale in no time. HomeViewEntity puts the loading clip on
  // its first frame at the start, and if home is then entered from another view, that clip never
  // plays to bring the groups to their size.
  home.viewInPlayableData = view.Clip(view.InMotion()
                                          .Activate(area)
                                          .ScaleTo(play, 1, 0s)
                                          .ScaleTo(tiles, 1, 0s)
                                          .ScaleTo(left, 1, 0s)
                                          .ScaleTo(right, 1, 0s));
  return home;
}

}  // namespace lorvane::shell
