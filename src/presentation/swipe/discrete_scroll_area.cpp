/*
 * Moves the strip through a queue of +1 and -1 steps. ScrollItem fills the queue, Update starts a
 * move when none is running, and BeginMove takes the front step and animates towards its panel.
 * Init has to come first, since it measures a panel and enables scrolling.
 */
#include "presentation/swipe/discrete_scroll_area.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/stage.h"

namespace lorvane::presentation {

void DiscreteScrollArea::Init(int initIndex) {
  // The strip's size is read just below, so the layout must be up to date.
  if (Stage* stage = GetStage()) stage->UpdateLayout();
  scrollEnabled_ = true;
  panelLength_ = Along(ItemsRect->Size(), StripAxis()) / static_cast<float>(std::max(PanelsCount, 1));
  swipes_.clear();
  move_.Cancel();
  currentItem_ = nextItem_ = initIndex;
  RefreshIndexButtons();
  ItemsRect->SetPosition(PositionOf(currentItem_));
}

void DiscreteScrollArea::ScrollItem(int value, bool direct) {
  if (!direct) return QueueStep(value);
  const int step = value > nextItem_ ? 1 : -1;
  // Counted from the end of the queue: with nextItem_ at 1, going to panel 4 queues three steps of
  // +1.
  for (int left = std::abs(value - nextItem_); left > 0; --left) QueueStep(step);
}

Observable<int> DiscreteScrollArea::GetIndexButtonClicked() const {
  std::vector<Observable<int>> clicks;
  for (const Ref<Button>& button : IndexButtons) {
    clicks.push_back(
        button->OnClickAsObservable().Select([index = static_cast<int>(clicks.size())] { return index; }));
  }
  return Observable<int>::MergeAll(clicks);
}

void DiscreteScrollArea::Update() {
  if (!scrollEnabled_ || swipes_.empty()) return;
  // A lone step that undoes the move under way need not wait for it to finish.
  const bool turnsBack = swipes_.size() == 1 && swipes_.front() == -currentSwipe_;
  if (!move_.IsRunning() || turnsBack) BeginMove();
}

void DiscreteScrollArea::QueueStep(int step) {
  const int panel = nextItem_ + step;
  // Opposite steps cancel out: {+1, +1} followed by -1 leaves {+1}.
  if (!swipes_.empty() && swipes_.back() == -step) {
    swipes_.pop_back();
  } else if (IndexButtons.empty() || (panel >= 0 && panel < std::ssize(IndexButtons))) {
    swipes_.push_back(step);
  } else {
    return;
  }
  nextItem_ = panel;
}

void DiscreteScrollArea::BeginMove() {
  currentSwipe_ = swipes_.front();
  swipes_.pop_front();
  currentItem_ += currentSwipe_;
  RefreshIndexButtons();

  const Vec2 target = PositionOf(currentItem_);
  // Keeps the speed even: turning back halfway covers 0.5 panels, so 0.3s becomes 0.15s.
  const float panels = panelLength_ > 0 ? glm::distance(ItemsRect->Position(), target) / panelLength_ : 0;
  move_ = Animate(Timeline().MoveTo(ItemsRect, target, DurationForOneSwipe * panels, Ease));
}

Vec2 DiscreteScrollArea::PositionOf(int panel) const {
  const Axis axis = StripAxis();
  // The vertical axis points up, so panels are counted from the bottom there. With three panels of
  // 100 and pivot and anchor at 0.5, panels 0, 1 and 2 give 100, 0 and -100 across, but -100, 0
  // and 100 down.
  const auto panelsBefore = static_cast<float>(axis == Axis::Horizontal ? panel : PanelsCount - 1 - panel);
  const float pivot = Along(ItemsRect->Pivot(), axis) * static_cast<float>(PanelsCount);
  const float anchor = Along(ItemsRect->AnchorMin() + ItemsRect->AnchorMax(), axis) / 2;
  Vec2 position = ItemsRect->Position();
  Along(&position, axis) = panelLength_ * (pivot - panelsBefore - anchor);
  return position;
}

void DiscreteScrollArea::RefreshIndexButtons() const {
  int index = 0;
  for (const Ref<Button>& button : IndexButtons) button->SetInteractable(index++ != currentItem_);
}

}  // namespace lorvane::presentation
