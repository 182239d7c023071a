#include "modes/daily_puzzle/end_of_game/daily_end_game_exposer.h"

#include "engine/animation/timeline.h"
#include "engine/ui/particle_system.h"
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
constexpr Seconds StarInterval{0.4};
constexpr float CardWidth = 960;
constexpr float ChestSize = 340;
constexpr float ChestSwing = 9;
constexpr float RewardHeight = 300;

// One for each star: the gold one, which drops on to the empty one.
std::vector<Ref<SceneObject>> AddStars(const Box& body) {
  const Box row = body.Row("stars").Gap(0).Align(anchor::Bottom);
  std::vector<Ref<SceneObject>> stars;
  for (const int side : {-1, 0, 1}) {
    const float size = side == 0 ? MiddleStarSize : SideStarSize;
    const Box place = row.Stack(fmt::format("star_{}", stars.size() + 1));
    place.Object().SetRotation(static_cast<float>(-side) * StarTilt);
    place.Picture("items/star_empty", size);
    const Box earned = place.Stack("earned");
    earned.Picture("items/star", size);
    earned.SparkleBurst();
    stars.push_back(earned);
  }
  return stars;
}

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
  return score == MaxStarCountPerDay ? clip.Activate(confetti) : clip.At(0s).Deactivate(confetti);
}

Timeline ChestOpens(const Box& chest, const Box& pictures, int rank, const Box& reward) {
  const Box variant = pictures.Stack(fmt::format("chest_{}", rank));
  const PicturePiece closed = variant.Picture(fmt::format("chests/closed_{}", rank), ChestSize);
  const Box open = variant.Stack("open");
  open.Picture(fmt::format("chests/open_{}", rank), ChestSize).Glow();
  open.SparkleBurst();

  Timeline clip;
  clip.Activate(chest).Fade(chest, 0, 1, 0.2s).Activate(variant).Activate(closed).PopIn(variant, 0.4s);
  clip.Then().Wobble(closed, ChestSwing, 0.6s);
  clip.Then().Deactivate(closed).Activate(open).Pulse(open, 1.2f, 0.35s);
  return clip.Signal(SfxSignal(Sfx::ChestOpening)).Activate(reward).PopIn(reward, 0.35s);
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

  for (int rank = 1; PlayableAssetData & opening : view.OpenChestPlayableData)
    opening = {actions.Object(), ChestOpens(chest, pictures, rank++, reward)};

  Timeline closing;
  closing.Fade(chest, 1, 0, look::ViewTime).Then().Deactivate(chest);
  for (const Ref<SceneObject>& variant : pictures.Object().Children()) closing.Deactivate(variant);
  view.CloseChestPlayableData = {actions.Object(), closing};
}

void AddControls(const Box& actions, Exposer& view) {
  const Box pending = actions.Column("pending").Width(CardWidth).Gap(4 * look::Step);
  const Box retry = pending.Card("retry");
  retry.Paragraph(Text("DailyPuzzle/Retry"));
  const Box prices = retry.Row("prices").FillWidth();
  const ButtonPiece forCoins = prices.Button("retry_coins", Tone::Confirm).Grow();
  view.ReplayWithCoinsButton = forCoins;
  view.ReplayWithCoinsText = forCoins.Caption();
  view.ReplayWithAdButton =
      prices.Button("retry_video", Tone::Video, Text("DailyPuzzle/Free")).WithIcon("icons/video").Grow();
  view.ReturnToDailyPuzzleMenuButton =
      pending.Button("calendar", Tone::Teal, Text("DailyPuzzle/Calendar")).WithIcon("icons/calendar");

  const ButtonPiece finish = actions.Button("finish", Tone::Play, Text("Common/Continue")).Large();
  view.DailyPuzzleCompletedButton = finish;

  const auto comesIn = [&](const Ref<SceneObject>& controls) {
    return PlayableAssetData(actions.Object(), Timeline().At(0.05s).Activate(controls).PopIn(controls));
  };
  view.ControlsPendingPlayableData = comesIn(pending);
  view.ControlsCompletePlayableData = comesIn(finish);
}

}  // namespace

Exposer BuildDailyPuzzleEndGameView(Kit& kit) {
  const ViewFrame frame = kit.View();
  const Box body = frame.Body();
  const auto stars = AddStars(body);
  const LabelPiece headline = body.Title("headline").Sized(HeadlineSize).Outlined();
  const Box month = body.Column("month").Width(CardWidth).Card();
  month.Line(Text("DailyPuzzle/StarsThisMonth"));

  Exposer view{.MonthProgression = MonthProgressionBehaviour(month), .Headline = headline};
  const Box actions = body.Stack("actions").Grow();
  AddChest(actions, view);
  AddControls(actions, view);

  const Ref<SceneObject> confetti = frame.Area().Confetti().Hidden();
  for (int score = 0; PlayableAssetData & drop : view.StarsPlayableData)
    drop = {frame.Root(), StarsDrop(stars, score++, confetti)};
  view.ViewInPlayableData =
      frame.Clip(frame.InMotion().Activate(frame.Area()).At(0.2s).PopIn(headline, 0.4s));
  view.ViewOutPlayableData = frame.Clip(frame.OutMotion().Then().Deactivate(frame.Area()));
  return view;
}

}  // namespace lorvane::modes
