// One cell of the calendar: a day's number and its stars.
#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {

class DayBehaviour {
 public:
  static constexpr Vec2 Size{120, 122};

  // Builds the cell in the grid.
  explicit DayBehaviour(const presentation::Box& grid);

  // A day outside the shown month is unseen. Only this month's days, up to today, can be chosen.
  void Init(DateTime shownMonth, DateTime date, int score, DateTime today);
  void SetSelected(bool selected) const;

  DateTime CurrentDate() const { return currentDate_; }
  Observable<Unit> Clicks() const;

 private:
  void AddStars(const presentation::Box& face);

  Ref<SceneObject> root_;
  Ref<CanvasGroup> mainCanvasGroup_;
  Ref<CanvasGroup> starsCanvasGroup_;
  Ref<Button> selectButton_;
  Ref<presentation::Plate> background_;
  Ref<Label> number_;
  std::vector<Ref<SceneObject>> earnedStars_;
  DateTime currentDate_;
  bool isUnlocked_ = false;
};

}  // namespace lorvane::modes
