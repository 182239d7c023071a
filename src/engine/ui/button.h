// A control that reports its clicks.
#pragma once

#include "engine/ui/selectable.h"

namespace lorvane::inline engine {

class Button : public Selectable {
 public:
  // Completes when the button is destroyed.
  Observable<Unit> OnClickAsObservable() { return clicked_; }
  // As if it were tapped: nothing happens while it is hidden or not interactable.
  void Click();

 protected:
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnDestroy() override { clicked_.OnCompleted(); }

 private:
  Subject<Unit> clicked_;
};

}  // namespace lorvane::inline engine
