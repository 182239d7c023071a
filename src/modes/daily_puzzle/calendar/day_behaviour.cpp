/*
 * Builds one grid cell and fills it for a date. Init decides whether the date is seen, dimmed or
 * open to taps and keeps that last answer in isUnlocked_, which SetSelected reads, so Init has to
 * come first. Taps go out through Clicks.
 */
#include "modes/daily_puzzle/calendar/day_behaviour.h"

#include "engine/scene/canvas_group.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float StarSize = 36;
constexpr float LockedAlpha = 0.45f;

}  // namespace

DayBehaviour::DayBehaviour(const Box& grid) {
  const Box face = grid.Column("day").Gap(0).Size(Size.x, Size.y).On(Surface::Sand, look::CellRadius);
  root_ = face;
  mainCanvasGroup_ = face.Group();
  selectButton_ = face.Tappable();
  background_ = face.Backing();
  number_ = face.Line("number");
  AddStars(face);
}

void DayBehaviour::AddStars(const Box& face) {
  const Box stars = face.Row("stars").Gap(0);
  starsCanvasGroup_ = stars.Group();
  for (int star = 1; star <= MaxStarCountPerDay; ++star) {
    // Both stars share one place, the earned one over the empty one, so hiding the first reveals
    // the second.
    const Box place = stars.Stack(fmt::format("star_{}", star));
    place.Picture("items/star_empty", StarSize).Tinted(look::White.WithAlpha(LockedAlpha));
    earnedStars_.push_back(place.Picture("items/star", StarSize));
  }
}

void DayBehaviour::Init(DateTime shownMonth, DateTime date, int score, DateTime today) {
  const bool isShown = GetMonthDiff(date, shownMonth) == 0;
  const bool isFuture = date > today;
  currentDate_ = date;
  isUnlocked_ = isShown && !isFuture && GetMonthDiff(date, today) == 0;

  root_->SetName(isShown ? fmt::format("day_{}", date.Day()) : "blank");
  number_->SetText(std::to_string(date.Day()));
  // On 14 May, in May's page, the 14th is full, the 15th dimmed and 30 April invisible.
  // Transparency keeps the blank cell's place in the grid.
  mainCanvasGroup_->SetAlpha(isUnlocked_ ? 1 : isShown ? LockedAlpha : 0);
  starsCanvasGroup_->SetAlpha(isFuture ? 0 : 1);
  selectButton_->SetInteractable(isUnlocked_);
  for (int star = 0; const Ref<SceneObject>& earned : earnedStars_) earned->SetActive(star++ < score);
  // Drops any highlight left from the date shown before.
  SetSelected(false);
}

void DayBehaviour::SetSelected(bool selected) const {
  // A locked day keeps the plain look even when it is the selected one.
  const Surface surface = selected && isUnlocked_ ? Surface::Highlight : Surface::Sand;
  background_->Recolor(surface);
  number_->SetColor(PlateStyle::Of(surface).Ink);
}

Observable<Unit> DayBehaviour::Clicks() const { return selectButton_->OnClickAsObservable(); }

}  // namespace lorvane::modes
