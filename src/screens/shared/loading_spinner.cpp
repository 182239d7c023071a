/*
 * Hides a spinner at once and shows it after a delay, under one subscription.
 */
#include "screens/shared/loading_spinner.h"

#include "engine/core/observable.h"

namespace lorvane::screens {

Subscription ShowSpinnerIfSlow(Ref<SceneObject> spinner) {
  constexpr Seconds Patience{2};
  spinner->SetActive(false);
  // Never keeps the stream from completing, which would run Finally and hide the spinner as soon
  // as it appeared.
  return Timer(Patience)
      .Concat(Observable<Unit>::Never())
      .Finally([spinner] { spinner->SetActive(false); })
      .Subscribe([spinner] { spinner->SetActive(true); });
}

}  // namespace lorvane::screens
