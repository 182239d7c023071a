/*
 * Builds the calendar screen and redraws it for a chosen day. TurnPage and Today move
 * currentMonth_ and then call SelectDay, which does the redrawing: it sets the arrows, gets the
 * month's scores, fills the grid, and derives one CalendarContext that decides both the buttons
 * and the status text. A tap in the grid comes to SelectDay too and leaves currentMonth_ as it is.
 * The blurred background is apart from this and is filled by BlurBackground.
 */
#include "modes/daily_puzzle/calendar/calendar_exposer.h"

#include <algorithm>

#include "data/profile/user_data.h"
#include "engine/animation/timeline.h"
#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/text/localized_label.h"
#include "modes/daily_puzzle/calendar/month_behaviour.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float ArrowSize = 104;
constexpr float ActionsHeight = 160;
constexpr int BlurFactor = 4;

// It keeps its place, so that the month's name stays in the middle.
void ShowArrow(const Button& arrow, bool shown) {
  // Transparency alone would leave a hidden arrow open to taps, so both are set.
  arrow.Object().GetOrAdd<CanvasGroup>().SetAlpha(shown ? 1 : 0).SetInteractable(shown);
}

LocalizedString StatusOf(CalendarContext context, const DayScores& scores) {
  switch (context) {
    using enum CalendarContext;
    case PreviousMonthAllCompleted:
    case CurrentMonthAllCompleted: return Text("DailyPuzzle/AllCompleted");
    case PreviousMonthNotCompleted:
      // Counts the full days: scores of 3, 3, 1 and 0 give 2.
      return Text("DailyPuzzle/PartlyCompleted", std::ranges::count(scores, MaxStarCountPerDay));
    case CurrentMonthLevelCompleted: return Text("DailyPuzzle/DayCompleted");
    case CurrentMonthLevelNotCompleted: return Text("DailyPuzzle/ReplayDay");
    case CurrentMonthLevelNotStarted: break;
  }
  return {};
}

}  // namespace

DailyPuzzleCameraExposer::DailyPuzzleCameraExposer(const ViewFrame& frame) : AddressableViewExposer(frame) {
  const Box card = frame.Card(Text("DailyPuzzle/Title")).Gap(look::Step);
  AddMonth(card);
  AddActions(card);
  AddBackground(frame);
}

void DailyPuzzleCameraExposer::AddMonth(const Box& card) {
  const Box heading = card.Row("month").FillWidth();
  PreviousMonthButton = heading.RoundButton("previous", "icons/back", ArrowSize).NeverGreyed();
  const LabelPiece name = heading.Title("name").Aligned(anchor::Center).Grow();
  NextMonthButton = heading.RoundButton("next", "icons/next", ArrowSize).NeverGreyed();
  Month = card.Object().Add<MonthBehaviour>(card, name);
}

void DailyPuzzleCameraExposer::AddActions(const Box& card) {
  status_ = card.Stack("note").Grow().FillWidth().Line("status").Aligned(anchor::Center).FillWidth();
  const Box actions = card.Row("actions").Height(ActionsHeight).FillWidth();
  PlayButton = actions.Button("play", Tone::Play, Text("Common/Play")).Large();
  TodayButton = actions.Button("today", Tone::Teal, Text("DailyPuzzle/Today"));
  MainGameButton = actions.Button("main_game", Tone::Play, Text("DailyPuzzle/MainGame"));
  const ButtonPiece forCoins = actions.Button("replay_coins", Tone::Confirm).Grow();
  ReplayWithCurrencyButton = forCoins;
  replayCost_ = forCoins.Caption();
  ReplayWithRewardedButton =
      actions.Button("replay_video", Tone::Video, Text("DailyPuzzle/Free")).WithIcon("icons/video").Grow();
}

void DailyPuzzleCameraExposer::AddBackground(const ViewFrame& frame) {
  // First among its siblings, so it is drawn behind them, and outside the layout, so it takes no
  // room from the card.
  SceneObject& background = frame.Root().AddChild("blur").SetIgnoresLayout().Stretch().SetSiblingIndex(0);
  // Inactive until BlurBackground has a picture to put in it.
  backgroundImage_ = background.SetActive(false).Add<Image>();
  ViewInPlayableData = frame.Clip(frame.InMotion().At(0s).Fade(background, 0, 1, look::ViewTime));
  ViewOutPlayableData = frame.Clip(frame.OutMotion().At(0s).Fade(background, 1, 0, look::ViewTime));
}

void DailyPuzzleCameraExposer::SelectDay(DateTime day) {
  // The time of day is dropped because ContextOf compares this day with today for equality.
  chosenDay_ = day.Date();
  // Judged by currentMonth_, not by the day passed in, so TurnPage and Today set it before they
  // come here.
  ShowArrow(*PreviousMonthButton, CanTurnPage(-1));
  ShowArrow(*NextMonthButton, CanTurnPage(1));

  // Read once, so that the grid and the context agree even if midnight passes in between.
  const DateTime today = clock_->Today();
  const DayScores scores = scores_->GetConvertedScores(day);
  Month->SelectMonth(chosenDay_, scores, today);
  const CalendarContext context =
      ContextOf(chosenDay_, scores, today, userData_->DailyPuzzleLastCompletedPuzzleDate());
  SetButtons(context);
  SetTexts(context, scores);
}

void DailyPuzzleCameraExposer::Today() {
  currentMonth_ = clock_->Today();
  SelectDay(currentMonth_);
}

void DailyPuzzleCameraExposer::TurnPage(int months) {
  if (!CanTurnPage(months)) return;
  // With a calendar opened on 30 May and still up on 1 June, the next arrow gives 30 June here,
  // and 1 June is the day chosen.
  currentMonth_ = currentMonth_.AddMonths(months);
  // If the month has changed under an open calendar, the same day of the new one may still be to come.
  SelectDay(std::min(currentMonth_, clock_->Today()));
}

bool DailyPuzzleCameraExposer::CanTurnPage(int months) const {
  // Months from today's back to the one asked for. Seen from May in June, the difference is 1:
  // back gives 2, forward gives 0. Forward from June gives -1 and is refused. The limit is
  // exclusive, so the oldest page is DailyPuzzleCalendarMonthCount - 1 months back.
  const int monthsBack = GetMonthDiff(clock_->Today(), currentMonth_) - months;
  return monthsBack >= 0 && monthsBack < DailyPuzzleCalendarMonthCount;
}

// One button per context, except CurrentMonthLevelNotCompleted, which offers both ways to pay for
// a replay.
void DailyPuzzleCameraExposer::SetButtons(CalendarContext context) const {
  using enum CalendarContext;
  TodayButton->Object().SetActive(context == PreviousMonthAllCompleted ||
                                  context == PreviousMonthNotCompleted);
  MainGameButton->Object().SetActive(context == CurrentMonthLevelCompleted ||
                                     context == CurrentMonthAllCompleted);
  ReplayWithCurrencyButton->Object().SetActive(context == CurrentMonthLevelNotCompleted);
  ReplayWithRewardedButton->Object().SetActive(context == CurrentMonthLevelNotCompleted);
  PlayButton->Object().SetActive(context == CurrentMonthLevelNotStarted);
}

void DailyPuzzleCameraExposer::SetTexts(CalendarContext context, const DayScores& scores) const {
  status_->Object().SetActive(context != CalendarContext::CurrentMonthLevelNotStarted);
  ShowText(*status_, StatusOf(context, scores));
}

void DailyPuzzleCameraExposer::SetReplayCost(int cost) const {
  replayCost_->SetText(fmt::format(R"({} <sprite name="Coins_Simple">)", cost));
}

Task<> DailyPuzzleCameraExposer::BlurBackground(Ref<Camera> camera) {
  co_await NextPhase(FramePhase::EndOfFrame, Tasks().Token());
  // A 1080 by 1920 screen gives 270 by 480. The floor of 1 keeps a side from reaching 0 in the
  // integer division.
  const Vec2i size = glm::max(GetStage()->GetScreen().PixelSize() / BlurFactor, Vec2i{1});
  const Sprite snapshot = camera->Snapshot(size);
  if (const Recording* recorded = snapshot.Recorded())
    co_await assets_->ReadAhead(*recorded).FirstAsync(Tasks().Token());
  backgroundImage_->SetSprite(snapshot).Object().SetActive(true);
}

}  // namespace lorvane::modes
