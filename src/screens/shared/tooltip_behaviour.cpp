/*
 * Opens a bubble by setting a bool on its animator, waits for its button or for whatever dismisses
 * it first, then closes it and answers which it was. That bool is also the record of being open,
 * so Open on an open tooltip finds it set and closes it instead.
 */
#include "screens/shared/tooltip_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "screens/shared/bubble_animator.h"

namespace lorvane::screens {
namespace {

constexpr std::string_view On = "On";

}  // namespace

Task<bool> TooltipBehaviour::Open(const SceneObject& at, CancellationToken externalToken) {
  Object().SetWorldPosition(at.WorldCenter());
  return Open(externalToken);
}

Task<bool> TooltipBehaviour::Open(CancellationToken externalToken) {
  if (IsOpen()) {
    CloseTooltip();
    co_return false;
  }
  // The waits below end with the caller's token or with the component's own, whichever is
  // cancelled first.
  const CancellationSource linked = CancellationSource::Linked(externalToken, Tasks().Token());
  const CancellationToken token = linked.Token();
  animator_->SetBool(On, true);
  if (DelayBeforeClose > 0s) co_await Delay(DelayBeforeClose, token);
  // The flag may have been raised during the delay. Left set, it would end the wait at the next
  // late update.
  askForceClose_ = false;

  const bool clicked =
      co_await WhenAny(button_->OnClickAsObservable().FirstAsync(token), Dismissals().FirstAsync(token)) == 0;
  // For one more frame IsOpen() stays true, so an Open called in that frame closes the tooltip and
  // does not start it anew.
  co_await NextFrame(token);
  CloseTooltip();
  co_return clicked;
}

bool TooltipBehaviour::IsOpen() const { return animator_->GetBool(On); }

void TooltipBehaviour::CloseTooltip() {
  askForceClose_ = false;
  animator_->SetBool(On, false);
}

Observable<Unit> TooltipBehaviour::Dismissals() {
  const auto presses = input_->FingerDown().Where(
      [this](Vec2 at) { return !clickArea_ || !clickArea_->WorldRect().Contains(at); });
  const auto space = input_->KeyPressed().Where([](Key key) { return key == Key::Space; });
  const auto forced = EveryLateUpdate().Where([this] { return askForceClose_; });
  // The count starts after the opening delay: with 0.5 s and 3 s the tooltip closes 3.5 s after it
  // opened.
  const auto timeOut = CloseWithDelay ? Timer(AutoCloseDelay, TimeKind::Unscaled) : Observable<Unit>::Never();
  return presses.AsUnit().Merge(space.AsUnit(), forced, timeOut);
}

bool TooltipBehaviour::Overlapped(const Ref<SceneObject>& first, const Ref<SceneObject>& second) {
  return first && second && !first->WorldRect().Intersection(second->WorldRect()).IsEmpty();
}

Ref<TooltipBehaviour> AddTooltip(const presentation::Box& parent, presentation::Tone tone,
                                 const presentation::Wording& caption) {
  // A point without size, so that Open can put it on the centre of its target while the bubble
  // hangs off it.
  const presentation::Box tip = parent.Stack("tooltip").Size(0).Straddle(anchor::Center);
  const presentation::Box bubble =
      tip.SpeechBubble(anchor::Bottom).Pin(anchor::Bottom, {0, presentation::look::Gap});
  const Ref<Button> button = bubble.Button("action", tone, caption).Small();
  const Ref<Animator> animator = AddBubbleAnimator(tip.Object(), bubble, On);
  // The bubble is its own click area. A press on the button would otherwise count as a dismissal
  // before the click is complete.
  return tip.Object().Add<TooltipBehaviour>(button, animator, bubble);
}

}  // namespace lorvane::screens
