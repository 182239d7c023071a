/*
 * Creates a flight's object from its template, plays it and destroys it when its duration is over.
 */
#include "hud/flights/animate_add_currency_stream.h"

#include "engine/scene/stage.h"
#include "hud/flights/add_currency_animation_behaviour.h"

namespace lorvane::hud {
namespace {

void Launch(const presentation::AddCurrencyData& flight) {
  // The points may have been built in this very frame.
  if (Stage* stage = flight.Parent->GetStage()) stage->UpdateLayout();

  SceneObject& instance = *flight.AnimationBehaviour(*flight.Parent);
  AddCurrencyAnimationBehaviour& animation = *instance.Get<AddCurrencyAnimationBehaviour>();
  animation.SetAnimationParameters(flight);
  animation.PlayAnimation();
  // The callback holds a plain reference to the instance, so the timer is tied to the animation's
  // Disposable and must not outlive it.
  Timer(flight.AnimationDuration())
      .Subscribe([&instance] { instance.Destroy(); })
      .AddTo(animation.Disposable);
}

}  // namespace

void AnimateAddCurrencyStream::AnimateCurrency(const presentation::AddCurrencyData& flight) {
  // Without a template or a parent nothing is drawn, but subscribers still hear of the flight.
  if (flight.AnimationBehaviour && flight.Parent) Launch(flight);
  OnNext(flight);
}

}  // namespace lorvane::hud
