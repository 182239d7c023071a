/*
 * Builds the widgets of the end-of-level screen and the clips that animate them. BuildEndGameView
 * passes two records through the Add functions: the view exposer, which gathers what the
 * controller will use, and Actors, which gathers what the clips move. The clips come after the
 * widgets because they take their references from both records. There are two openings, one
 * leading straight to the exit buttons and one stopping at a reward, with a further clip that goes
 * from the reward to the exits.
 */
#include "modes/end_of_level/end_game_template.h"

#include "engine/animation/timeline.h"
#include "engine/ui/particle_system.h"
#include "modes/end_of_level/end_game_next_chapter_button_label_behaviour.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float TrophySize = 280;
constexpr float TrophySwing = 12;
constexpr float HeadlineSize = 88;
constexpr Vec2 SparkleArea{620, 380};
constexpr Vec2 ConfettiOffset{0, 160};
constexpr float SummaryWidth = 880;
constexpr Vec2 SummaryRise{0, -90};
constexpr float GoalSize = 112;
constexpr float RewardPictureSize = 132;
constexpr Vec2 CountdownSize{440, 24};
// Leaves room for the header above the side slots. AddSlots negates it, as offsets from a top
// anchor go downwards.
constexpr float SlotsTop = look::HeaderHeight + 8 * look::Step;

// What the clips move.
struct Actors {
  Ref<SceneObject> Area;
  Ref<SceneObject> Confetti;
  Ref<SceneObject> Summary;
  Ref<SceneObject> Goal;
  // Offer is faded as a whole, while Prize and Choices are kept apart because they pop in one
  // after the other.
  Ref<SceneObject> Offer;
  Ref<SceneObject> Prize;
  Ref<SceneObject> Choices;
  Ref<SceneObject> Exits;
  Ref<SceneObject> Countdown;
};

// Makes one headline frame, hidden until the controller activates its root. The frame carries its
// own in and out clips, separate from those of the whole screen, so the three frames can share the
// same opening and closing clips.
LevelCompleteFrameExposer AddFrame(const Box& frames, std::string name, std::string_view picture,
                                   const Wording& headline, const LocalizedString& levelName) {
  const Box frame = frames.Column(std::move(name)).FillWidth().Hidden();
  const PicturePiece trophy = frame.Picture(picture, TrophySize).Glow();
  const LabelPiece title = frame.Title(headline).Sized(HeadlineSize).Outlined().Named("title");
  const Box pill = frame.Pill(Surface::Glass, "name").Padding(Insets::Symmetric(3 * look::Step, look::Step));
  auto& nameLabel = pill.Object().Add<LevelNameLabelBehaviour>(
      pill.Line("value"), LevelNameLabelOptions{.localizedString = levelName, .atComplete = true});
  frame.Sparkles(SparkleArea);

  // The entrances overlap: the trophy starts at 0.1 s and lasts until 0.6 s, while the title
  // starts at 0.3 s and the name pill at 0.45 s.
  Timeline in;
  in.Fade(frame, 0, 1, look::ViewTime).At(0.1s).PopIn(trophy, 0.5s).At(0.3s).PopIn(title, 0.4s);
  in.At(0.45s).PopIn(pill).Wobble(Ref<Image>(trophy), TrophySwing, 0.8s);
  return {
      frame, {frame.Object(), in}, {frame.Object(), Timeline().Fade(frame, 1, 0, look::ViewTime)}, nameLabel};
}

void AddFrames(const Box& body) {
  // A stack puts the three frames in the same place, which works because the controller shows one
  // at a time.
  const Box frames = body.Stack("frames").FillWidth();
  auto& variant = frames.Object().Add<EndGameFrameSerializer>();
  variant.levelCompleteFrame =
      AddFrame(frames, "level", "items/star", Text("EndGame/LevelComplete"), Text("Level/FullName"));
  variant.chapterCompleteFrame = AddFrame(frames, "chapter", "medals/medal_4",
                                          Text("EndGame/ChapterComplete"), Text("EndGame/ChapterName"));
  variant.worldCompleteFrame =
      AddFrame(frames, "world", "items/cup", Text("EndGame/WorldComplete"), Text("EndGame/WorldName"));
}

// The bar leads to the chapter's gift or, once there is one, to the watering can, which covers it.
void AddProgress(const Box& card, EndGameViewExposer& view, Actors& actors) {
  const Box row = card.Row("progress").Gap(look::Step).FillWidth();
  const GaugePiece gauge = row.Gauge();
  view.levelCompleteProgress =
      gauge.Object().Add<FilledSlicedProgressWithText>(gauge, gauge.AddCaption("steps"));

  const Box goal = row.Stack("goal");
  goal.Picture("items/gift", GoalSize);
  // Hidden at first; the controller shows it on each visit once the profile has the watering can
  // unlocked.
  const ButtonPiece can = goal.RoundButton("watering_can", "items/watering_can").Hidden();
  view.WateringCanButton = can;
  // The whole stack is the actor, so the pulse at the end of the bar's step moves whichever
  // picture is showing, gift or watering can.
  actors.Goal = goal;
}

LabelPiece AddWordCount(const Box& counts, std::string name, const Wording& kind) {
  const Box row = counts.Row(std::move(name)).FillWidth();
  // The kind takes up the spare width, which pushes the count to the far end of the row and lines
  // up the numbers of both rows.
  row.Line(kind).Aligned(anchor::Left).Grow();
  return row.Line("count").Tinted(look::Teal);
}

void AddSummary(const Box& body, EndGameViewExposer& view, Actors& actors) {
  const Box card = body.Column("summary").Width(SummaryWidth).Card();
  AddProgress(card, view, actors);

  const Box words = card.Panel("words").Row().Gap(3 * look::Step).FillWidth();
  const Box total = words.Padding(Insets::Symmetric(look::Step, 0)).Column("total").Gap(0);
  view.TotalWordsCountText = total.Amount("count");
  total.Caption(Text("EndGame/Total"));
  const Box counts = words.Column("counts").Grow();
  view.GridWordsCountText = AddWordCount(counts, "grid", Text("EndGame/GridWords"));
  view.BonusWordsCountText = AddWordCount(counts, "bonus", Text("EndGame/BonusWords"));
  actors.Summary = card;
}

void AddOffer(const Box& actions, EndGameViewExposer& view, Actors& actors) {
  const Box offer = actions.Column("offer");
  const Box prize = offer.Pill(Surface::Card, "prize").Gap(look::Gap);
  prize.Padding({4 * look::Step, look::Step, 4 * look::Step, look::Step + look::CardLip});
  // Both pictures are built into the same pill. Which reward it presents is settled on each visit,
  // when the controller calls ShowCoinsReward or ShowWateringCanReward.
  view.coins = prize.Picture("coins/pile", RewardPictureSize);
  view.wateringCan = prize.Picture("items/watering_cans", RewardPictureSize);
  view.coinsReward = prize.Amount("amount");

  const Box choices = offer.Column("choices");
  // Gets no wording here, unlike the collect button, because the controller configures it on each
  // visit from the current step of the video's offer.
  const ButtonPiece video = choices.Button("video", Tone::Video).WithIcon("icons/video");
  view.RewardedButton = video;
  view.RewardedButtonLabel = video.Caption();
  view.SkipButton = choices.Button("collect", Tone::Confirm, Text("Common/Collect"));
  actors.Offer = offer;
  actors.Prize = prize;
  actors.Choices = choices;
}

// Both exit buttons sit in one column, and ExitComesIn activates one while it deactivates the
// other. Their captions are exposed because the controller writes the wording, which depends on
// what was completed.
void AddExits(const Box& actions, EndGameViewExposer& view, Actors& actors) {
  const Box exits = actions.Column("exits").Gap(3 * look::Step);
  const ButtonPiece next = exits.Button("next", Tone::Play).Large();
  view.NextButton = next;
  view.NextLevelButtonLabel = next.Caption();
  const ButtonPiece nextChapter = exits.Button("next_chapter", Tone::Play).Large();
  nextChapter.Object().Add<EndGameNextChapterButtonLabelBehaviour>(nextChapter.Caption());
  view.NextChapterButton = nextChapter;
  view.NextChapterButtonLabel = nextChapter.Caption();

  // Both countdowns run on one track, and only one at a time.
  const Box track = exits.Stack("countdown").On(Surface::Glass, look::PillRadius);
  const auto addBar = [&](std::string name) {
    const GaugePiece bar = track.Gauge(std::move(name)).Size(CountdownSize.x, CountdownSize.y);
    // The shared track already draws the glass behind the bars, so the gauge's own plate is turned
    // off.
    bar.Object().Get<Plate>()->SetEnabled(false);
    return bar;
  };
  view.NextProgression = addBar("level");
  view.NextChapterProgression = addBar("chapter");
  actors.Exits = exits;
  actors.Countdown = track;
}

// The slots are empty, inactive children that only reserve a place. The piggy bank's is handed
// over through the view, the league's through a serializer of its own, since that part may differ
// between editions.
void AddSlots(const Box& area, EndGameViewExposer& view) {
  const Box left = area.Column("left").Pin(anchor::TopLeft, {look::ScreenMargin, -SlotsTop});
  view.piggyBankSlot = left.Object().AddChild("piggy_bank").SetActive(false);
  const Box right = area.Column("right").Pin(anchor::TopRight, {-look::ScreenMargin, -SlotsTop});
  right.Object().Add<EndGameLeagueButtonSerializer>().leagueSlot =
      right.Object().AddChild("league").SetActive(false);
}

// The confetti bursts, the summary rises, and its bar takes a step. Ends with the cursor where the buttons
// come in.
Timeline Celebration(const ViewFrame& frame, const EndGameViewExposer& view, const Actors& actors) {
  // Captures its own reference to the bar and not the view, because the clip is played long after
  // the view parameter has gone out of scope.
  const auto advanceBar = [bar = view.levelCompleteProgress](float progress) { bar->SetProgress(progress); };
  Timeline clip = frame.InMotion();
  // The area has to be activated first, since the closing clip leaves it and the confetti
  // inactive.
  clip.Activate(actors.Area).At(0.25s).Activate(actors.Confetti);
  // The summary starts 90 units below its place and slides up to it; OutBack carries it slightly
  // past before it settles.
  clip.At(0.35s)
      .Fade(actors.Summary, 0, 1, 0.25s)
      .Slide(actors.Summary, SummaryRise, {}, 0.4s, Ease::OutBack);
  clip.At(0.6s).PopIn(view.TotalWordsCountText).Drive(advanceBar, 0, 1, 0.45s);
  clip.Signal(SfxSignal(Sfx::GaugeFill));
  return clip.At(0.95s).Pulse(actors.Goal, 1.25f, 0.3s);
}

// The times in this clip are relative, so the caller decides when the exit appears by where its
// cursor stands when it adds the clip.
Timeline ExitComesIn(const Actors& actors, const Ref<Button>& shown, const Ref<Button>& hidden) {
  Timeline clip;
  clip.Activate(actors.Exits).Activate(shown).Deactivate(hidden);
  return clip.PopIn(shown).Fade(actors.Countdown, 0, 1, look::ViewTime);
}

void AddClips(const ViewFrame& frame, const EndGameViewExposer& view, const Actors& actors) {
  auto& clips = frame.Root().Add<EndGameAnimationsSerializer>();

  Timeline next = Celebration(frame, view, actors);
  // Added where Celebration left the cursor, at 0.95 s, so the button pops in along with the pulse
  // of the goal.
  next.Add(ExitComesIn(actors, view.NextButton, view.NextChapterButton));
  // Goes back to the start, so that the offer is gone from the first moment and not just when the
  // button appears.
  clips.viewInNextPlayableData = frame.Clip(next.At(0s).Deactivate(actors.Offer));

  Timeline rewarded = Celebration(frame, view, actors);
  rewarded.PopIn(actors.Prize, 0.4s).At(1.15s).PopIn(actors.Choices);
  // The fade from 1 to 1 takes no time and serves to restore the opacity. The collecting clip
  // leaves the offer faded to 0, and without this the next reward would be activated but
  // invisible.
  rewarded.At(0s).Deactivate(actors.Exits).Activate(actors.Offer).Fade(actors.Offer, 1, 1, 0s);
  clips.viewInRewardedPlayableData = frame.Clip(rewarded);

  Timeline collected;
  // Then waits for the fade to end, so the offer is switched off at 0.2 s and the exits come in
  // after it, in the same stack.
  collected.Fade(actors.Offer, 1, 0, 0.2s).Then().Deactivate(actors.Offer);
  collected.Add(ExitComesIn(actors, view.NextChapterButton, view.NextButton));
  clips.fromRewardedNextChapterPlayableData = frame.Clip(collected);

  // The area is switched off after the out motion, as doing it earlier would cut the motion short.
  // The controller also jumps to the last frame of this clip to start out closed.
  clips.viewOutPlayableData =
      frame.Clip(frame.OutMotion().Then().Deactivate(actors.Confetti).Deactivate(actors.Area));
}

}  // namespace

EndGameViewExposer BuildEndGameView(Kit& kit) {
  const ViewFrame frame = kit.View();
  // Behind everything, so that the figures can be read through the shower.
  const auto confetti = frame.Area().Confetti().Straddle(anchor::Center, ConfettiOffset).Hidden();
  const Box body = frame.Body().Gap(3 * look::Step);
  EndGameViewExposer view;
  view.Root = frame.Root();
  Actors actors{.Area = frame.Area(), .Confetti = confetti};

  AddFrames(body);
  AddSummary(body, view, actors);
  // Offer and exits lie on top of each other in this stack; the clips see to it that one gives way
  // to the other.
  const Box actions = body.Stack("actions").Grow();
  AddOffer(actions, view, actors);
  AddExits(actions, view, actors);
  AddSlots(frame.Area(), view);
  AddClips(frame, view, actors);

  // Has to follow the Add functions, because the frame, animation and league serializers are
  // attached to scene objects there and not assigned to the view.
  view.SwitchSerializedFields();
  return view;
}

}  // namespace lorvane::modes
