/*
 * Builds the end screen and the clips that move it: stars that drop, a chest that opens, and the
 * controls that follow. The parts are laid out once, and the exposer hands them and their clips to
 * the view entity, which picks clips by the number of stars and the rank of the chest. Many clips
 * share the same objects, so a clip has to switch on what another may have left off. The halos and
 * rays are made by functions that the VfxController holds, and keep time with the drops through
 * StarInterval.
 */
#include "modes/daily_puzzle/end_of_game/daily_end_game_exposer.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/ui/particle_system.h"
#include "presentation/decor/play_animator_clip.h"
#include "presentation/decor/rotate.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::modes {
namespace {

using namespace presentation;
using Exposer = DailyPuzzleEndGameViewExposer;

constexpr float HeadlineSize = 88;
constexpr float SideStarSize = 210;
constexpr float MiddleStarSize = 270;
constexpr float StarTilt = 14;
constexpr float StarDropScale = 2.4f;
// Shared by the drops, the halos and the rays; a change here moves them together.
constexpr Seconds StarInterval{0.4};
constexpr float CardWidth = 960;
constexpr float ChestSize = 340;
constexpr float ChestSwing = 9;
constexpr float RewardHeight = 300;

constexpr float HaloScale = 1.45f;
constexpr Color HaloColor = look::Gold.WithAlpha(0.75f);
constexpr float DayRaysSide = 980;
constexpr float DayRaysTurn = 10;
constexpr Color DayRaysColor = look::Gold.WithAlpha(0.5f);
constexpr std::string_view Bloom = "Bloom";

// Where each star stands in its row: the three share a bottom edge.
struct StarPlace {
  float X;
  float Size;
};
// The side stars stand at -240 and 240, as (270 + 210) / 2 = 240. The middle star ends at 135,
// just where a side star begins: 240 - 105.
constexpr StarPlace StarPlaces[] = {{-(MiddleStarSize + SideStarSize) / 2, SideStarSize},
                                    {0, MiddleStarSize},
                                    {(MiddleStarSize + SideStarSize) / 2, SideStarSize}};

// Swells in and fades as it is shown.
void BloomsWhenShown(const PicturePiece& picture, Timeline bloom) {
  // WrapMode::None lets the bloom run once and not loop.
  const Ref<Animator> animator =
      picture.Object().Add<Animator>().WithState(Bloom, std::move(bloom), WrapMode::None);
  picture.Object().Add<PlayAnimatorClip>(animator, std::string(Bloom));
}

// A soft halo behind each star, lit one after another as many as the stars earned.
VfxController::Effect Halos(const Kit& kit) {
  // The kit is captured by value, because the effect may be built after this function has
  // returned.
  return [kit](SceneObject& root) {
    const Box row = kit.For(root).Stack().Cover();
    std::vector<Ref<SceneObject>> halos;
    for (const auto& [x, size] : StarPlaces) {
      // Half the star's size above the bottom edge is the star's centre: 105 for the side ones and
      // 135 for the middle one.
      const auto halo = row.Picture("effects/glow", size * HaloScale)
                            .Named("halo")
                            .Tinted(HaloColor)
                            .Straddle(anchor::Bottom, {x, size / 2})
                            .Hidden();
      BloomsWhenShown(halo, Timeline().PopIn(halo, 0.35s).Fade(halo, 0, 1, 0.35s));
      halos.push_back(halo);
    }
    // The halos are handed over from left to right, the order in which the stars drop.
    root.Add<StarFxController>(std::move(halos), MaxStarCountPerDay,
                               static_cast<float>(StarInterval.count()));
  };
}

// Slowly turning rays behind the row, for a day with every star.
VfxController::Effect PerfectDayRays(const Kit& kit) {
  return [kit](SceneObject& root) {
    const auto rays = kit.For(root)
                          .Stack()
                          .Cover()
                          .Picture("effects/rays", DayRaysSide)
                          .Named("rays")
                          .Tinted(DayRaysColor)
                          .Straddle(anchor::Bottom, {0, MiddleStarSize / 2});
    rays.Object().Add<Rotate>(DayRaysTurn);
    // Starts at 0.4 * 3 = 1.2 seconds, the moment the third star drops.
    BloomsWhenShown(rays, Timeline().At(StarInterval * MaxStarCountPerDay).Fade(rays, 0, 1, 0.6s));
  };
}

// One for each star: the gold one, which drops on to the empty one.
std::vector<Ref<SceneObject>> AddStars(const Kit& kit, const Box& body, Ref<VfxController>& starEffects) {
  // No gap, or the stars would move away from the places that StarPlaces gives the halos.
  const Box row = body.Row("stars").Gap(0).Align(anchor::Bottom);
  const Box effects = row.Stack("effects").Cover();
  // First among its siblings, so the effects are drawn behind the stars.
  effects.Object().SetSiblingIndex(0);
  std::array<std::vector<VfxController::Effect>, VfxController::StarImages> starFx{{{Halos(kit)}}};
  // The place in this list is the effect's number: 0 is empty and 1, PerfectDayEffect, is the
  // rays.
  starEffects = effects.Object().Add<VfxController>(
      std::move(starFx), std::vector<VfxController::Effect>{{}, PerfectDayRays(kit)});
  std::vector<Ref<SceneObject>> stars;
  for (const int side : {-1, 0, 1}) {
    const float size = side == 0 ? MiddleStarSize : SideStarSize;
    const Box place = row.Stack(fmt::format("star_{}", stars.size() + 1));
    // The left star turns by 14, the middle one stays upright and the right one turns by -14.
    place.Object().SetRotation(static_cast<float>(-side) * StarTilt);
    place.Picture("items/star_empty", size);
    const Box earned = place.Stack("earned");
    earned.Picture("items/star", size);
    earned.SparkleBurst();
    // Just the gold star goes to the clips, so the empty one stays in sight when the gold one is
    // switched off.
    stars.push_back(earned);
  }
  return stars;
}

// Makes the clip for one score. With a score of 2 the stars drop at 0.4 and 0.8 seconds, and the
// third is switched off at the start.
Timeline StarsDrop(const std::vector<Ref<SceneObject>>& stars, int score, const Ref<SceneObject>& confetti) {
  Timeline clip;
  for (int index = 0; index < std::ssize(stars); ++index) {
    const Ref<SceneObject>& star = stars[index];
    if (index >= score) {
      clip.At(0s).Deactivate(star);
      continue;
    }
    clip.At(StarInterval * (index + 1)).Activate(star).Signal(SfxSignal(Sfx::AddStar));
    clip.Fade(star, 0, 1, 0.15s).Scale(star, StarDropScale, 1, 0.35s, Ease::OutBack);
  }
  // With fewer than three stars the clip switches the confetti off at its start, so none is left
  // from an earlier perfect game.
  return score == MaxStarCountPerDay ? clip.Activate(confetti) : clip.At(0s).Deactivate(confetti);
}

// The chest comes in closed, wobbles, then changes to its open picture and shows the reward. The
// ranks have their own pictures but share the chest's box and the reward, so one set of buttons
// serves them all.
Timeline ChestOpens(const Box& chest, const Box& pictures, int rank, const Box& reward) {
  const Box variant = pictures.Stack(fmt::format("chest_{}", rank));
  const PicturePiece closed = variant.Picture(fmt::format("chests/closed_{}", rank), ChestSize);
  const Box open = variant.Stack("open");
  open.Picture(fmt::format("chests/open_{}", rank), ChestSize).Glow();
  open.SparkleBurst();

  Timeline clip;
  // The closing clip leaves the chest and its variant off, and an earlier opening leaves the
  // closed picture off, so they are switched on again here.
  clip.Activate(chest).Fade(chest, 0, 1, 0.2s).Activate(variant).Activate(closed).PopIn(variant, 0.4s);
  clip.Then().Wobble(closed, ChestSwing, 0.6s);
  clip.Then().Deactivate(closed).Activate(open).Pulse(open, 1.2f, 0.35s);
  // The music dips under the chest's sound, and is back in full as it ends.
  return clip
      .Signal(SfxSignal(Sfx::ChestOpening, &PlaySfxBehaviour::PlaySfxWithMusicFade_0110_PlayFadeFadeEnd))
      .Activate(reward)
      .PopIn(reward, 0.35s);
}

void AddChest(const Box& actions, Exposer& view) {
  const Box chest = actions.Column("chest").Gap(0);
  const Box pictures = chest.Stack("pictures").Size(ChestSize);
  // It keeps its room while it is hidden, so that the chest stays where it is.
  const Box place = chest.Stack("reward_place").Size(CardWidth, RewardHeight);
  const Box reward = place.Column("reward").FillWidth();
  view.ChestRewardAmountText = reward.Amount("amount").Outlined();
  const Box choices = reward.Row("choices");
  view.ClaimChestRewardButton = choices.Button("collect", Tone::Confirm, Text("Common/Collect"));
  view.DoubleChestRewardButton =
      choices.Button("double", Tone::Video, Text("DailyPuzzle/Double")).WithIcon("icons/video");

  // Ranks count from 1 and the array from 0: element 0 opens chest_1.
  for (int rank = 1; PlayableAssetData & opening : view.OpenChestPlayableData)
    opening = {actions.Object(), ChestOpens(chest, pictures, rank++, reward)};

  Timeline closing;
  closing.Fade(chest, 1, 0, look::ViewTime).Then().Deactivate(chest);
  // Has to come after the loop above, which adds the variants; before it there would be no
  // children to switch off.
  for (const Ref<SceneObject>& variant : pictures.Object().Children()) closing.Deactivate(variant);
  view.CloseChestPlayableData = {actions.Object(), closing};
}

// Puts both sets of controls in one stack, as the view entity brings in one or the other after the
// stars and the chest.
void AddControls(const Box& actions, Exposer& view) {
  const Box pending = actions.Column("pending").Width(CardWidth).Gap(4 * look::Step);
  const Box retry = pending.Card("retry");
  retry.Paragraph(Text("DailyPuzzle/Retry"));
  const Box prices = retry.Row("prices").FillWidth();
  const ButtonPiece forCoins = prices.Button("retry_coins", Tone::Confirm).Grow();
  view.ReplayWithCoinsButton = forCoins;
  // The price is not known here; the view entity writes it into this caption when a game ends.
  view.ReplayWithCoinsText = forCoins.Caption();
  view.ReplayWithAdButton =
      prices.Button("retry_video", Tone::Video, Text("DailyPuzzle/Free")).WithIcon("icons/video").Grow();
  view.ReturnToDailyPuzzleMenuButton =
      pending.Button("calendar", Tone::Teal, Text("DailyPuzzle/Calendar")).WithIcon("icons/calendar");

  const ButtonPiece finish = actions.Button("finish", Tone::Play, Text("Common/Continue")).Large();
  view.DailyPuzzleCompletedButton = finish;

  const auto comesIn = [&](const Ref<SceneObject>& controls) {
    // The controls are switched on 0.05 seconds in, so the clip's first frame, to which the view
    // entity sets them before opening, comes before that.
    return PlayableAssetData(actions.Object(), Timeline().At(0.05s).Activate(controls).PopIn(controls));
  };
  view.ControlsPendingPlayableData = comesIn(pending);
  view.ControlsCompletePlayableData = comesIn(finish);
}

}  // namespace

Exposer BuildDailyPuzzleEndGameView(Kit& kit) {
  const ViewFrame frame = kit.View();
  const Box body = frame.Body();
  Ref<VfxController> starEffects;
  // Runs before the exposer is made, as it also fills starEffects.
  const auto stars = AddStars(kit, body, starEffects);
  const LabelPiece headline = body.Title("headline").Sized(HeadlineSize).Outlined();
  const Box month = body.Column("month").Width(CardWidth).Card();
  month.Line(Text("DailyPuzzle/StarsThisMonth"));

  Exposer view{
      .MonthProgression = MonthProgressionBehaviour(month), .StarEffects = starEffects, .Headline = headline};
  const Box actions = body.Stack("actions").Grow();
  AddChest(actions, view);
  AddControls(actions, view);

  const Ref<SceneObject> confetti = frame.Area().Confetti().Hidden();
  // The element's index is the score, from 0 to 3, so the view entity can look a clip up by the
  // stars earned.
  for (int score = 0; PlayableAssetData & drop : view.StarsPlayableData)
    drop = {frame.Root(), StarsDrop(stars, score++, confetti)};
  view.ViewInPlayableData =
      frame.Clip(frame.InMotion().Activate(frame.Area()).At(0.2s).PopIn(headline, 0.4s));
  // Ends by switching the area off, so evaluating the last frame is enough to hide the screen
  // without playing the clip.
  view.ViewOutPlayableData = frame.Clip(frame.OutMotion().Then().Deactivate(frame.Area()));
  return view;
}

}  // namespace lorvane::modes
