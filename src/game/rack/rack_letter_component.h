// One letter of the rack.
#pragma once

#include <string>

#include "data/level/validation_status.h"
#include "engine/animation/tween.h"
#include "engine/core/subject.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {
class Label;
}
namespace lorvane::presentation {
class Plate;
}

namespace lorvane::game {

// The colour that a traced word takes for a moment.
Color VerdictColor(data::ValidationStatus status);

class RackLetterComponent final : public Component, public IPressHandler, public IHoverHandler {
 public:
  const std::string& Letter() const;
  void SetLetter(const std::string& letter);
  void ApplySizeRatio(float ratio);

  void Hide();
  void PlayAppearAnimation(Seconds delay);
  void Select();
  void Deselect();
  void PlayVerdict(data::ValidationStatus status);

  // A press on it, or a pressed pointer sliding onto it.
  Observable<Unit> Touched() const { return touched_; }

 private:
  void OnAdded() override;
  void OnPointerDown(const PointerEvent&) override { touched_.OnNext(); }
  void OnPointerEnter(const PointerEvent& event) override;
  void Play(Timeline motion);

  Ref<presentation::Plate> disc_;
  Ref<Label> text_;
  Tween motion_;
  Subject<Unit> touched_;
};

}  // namespace lorvane::game
