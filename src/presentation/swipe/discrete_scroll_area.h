// A strip of equal panels that moves by whole panels, and keeps its row of index buttons in step.
#pragma once

#include <deque>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/button.h"

namespace lorvane::presentation {

enum class SwipeDirection { Vertical, Horizontal };

class DiscreteScrollArea final : public Component {
 public:
  // For the owner, who makes a navigation stream of them.
  Ref<SceneObject> SwipeArea, SwipeToleranceArea;
  SwipeDirection Direction = SwipeDirection::Horizontal;
  engine::Ease Ease = engine::Ease::OutCubic;
  Seconds DurationForOneSwipe = 0.3s;
  int PanelsCount = 1;
  // One for each panel, or none. Without them nothing stops the strip at its ends.
  std::vector<Ref<Button>> IndexButtons;
  // The strip, as long as all its panels. Panel 0 is its leftmost, or its top one.
  Ref<SceneObject> ItemsRect;

  void Init(int initIndex);
  // `value` is a step of +1 or -1 or, with `direct`, the panel to go to.
  void ScrollItem(int value, bool direct = false);
  // Nothing more moves until the next Init.
  void CancelScroll() { scrollEnabled_ = false; }
  Observable<int> GetIndexButtonClicked() const;
  // The panel shown, or being moved to.
  int CurrentItem() const { return currentItem_; }

 private:
  void Update() override;
  void QueueStep(int step);
  void BeginMove();
  Axis StripAxis() const {
    return Direction == SwipeDirection::Horizontal ? Axis::Horizontal : Axis::Vertical;
  }
  Vec2 PositionOf(int panel) const;
  void RefreshIndexButtons() const;

  bool scrollEnabled_ = false;
  float panelLength_ = 0;
  int currentItem_ = 0;
  // After all the queued steps.
  int nextItem_ = 0;
  std::deque<int> swipes_;
  int currentSwipe_ = 0;
  Tween move_;
};

}  // namespace lorvane::presentation
