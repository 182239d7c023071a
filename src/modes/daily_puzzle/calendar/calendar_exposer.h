// The calendar screen: which month it shows, and the buttons and words that go with the chosen day.
#pragma once

#include "engine/scene/component.h"
#include "modes/daily_puzzle/calendar/calendar_rules.h"
#include "navigation/views/addressable_view_entity.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {

class MonthBehaviour;

class DailyPuzzleCameraExposer final : public Component, public navigation::AddressableViewExposer {
 public:
  // Builds the screen in the frame.
  explicit DailyPuzzleCameraExposer(const presentation::ViewFrame& frame);

  // Shows the day's month, with that day chosen.
  void SelectDay(DateTime day);
  void PreviousMonth() { TurnPage(-1); }
  void NextMonth() { TurnPage(1); }
  void Today();
  DateTime ChosenDay() const { return chosenDay_; }

  void SetReplayCost(int cost) const;
  // Softens the landscape behind the calendar, with a small snapshot of what the camera shows, once other
  // threads have read the pictures it needs: shrinking a landscape from its file would hold up a frame.
  Task<> BlurBackground(Ref<Camera> camera);

  Ref<MonthBehaviour> Month;
  Ref<Button> PreviousMonthButton;
  Ref<Button> NextMonthButton;
  Ref<Button> TodayButton;
  Ref<Button> PlayButton;
  Ref<Button> MainGameButton;
  Ref<Button> ReplayWithCurrencyButton;
  Ref<Button> ReplayWithRewardedButton;

 private:
  void AddMonth(const presentation::Box& card);
  void AddActions(const presentation::Box& card);
  void AddBackground(const presentation::ViewFrame& frame);

  void TurnPage(int months);
  bool CanTurnPage(int months) const;
  void SetButtons(CalendarContext context) const;
  void SetTexts(CalendarContext context, const DayScores& scores) const;

  Inject<DailyPuzzleHelper> scores_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<IClock> clock_{*this};
  Inject<Assets> assets_{*this};

  Ref<Label> replayCost_;
  Ref<Label> status_;
  Ref<Image> backgroundImage_;
  // The day that the arrows count from.
  DateTime currentMonth_;
  DateTime chosenDay_;
};

}  // namespace lorvane::modes
