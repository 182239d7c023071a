// An object's pointer events as streams: `tile.GetOrAdd<PointerEvents>().Down()`.
#pragma once

#include "engine/core/subject.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {

// The object, or one below it, needs a graphic that is a raycast target.
class PointerEvents final : public Component, public IPressHandler, public IHoverHandler {
 public:
  Observable<PointerEvent> Down() { return down_; }
  Observable<PointerEvent> Up() { return up_; }
  Observable<PointerEvent> Click() { return click_; }
  Observable<PointerEvent> Enter() { return enter_; }
  Observable<PointerEvent> Exit() { return exit_; }

 private:
  void OnPointerDown(const PointerEvent& event) override { down_.OnNext(event); }
  void OnPointerUp(const PointerEvent& event) override { up_.OnNext(event); }
  void OnPointerClick(const PointerEvent& event) override { click_.OnNext(event); }
  void OnPointerEnter(const PointerEvent& event) override { enter_.OnNext(event); }
  void OnPointerExit(const PointerEvent& event) override { exit_.OnNext(event); }
  void OnDestroy() override;

  Subject<PointerEvent> down_, up_, click_, enter_, exit_;
};

}  // namespace lorvane::inline engine
