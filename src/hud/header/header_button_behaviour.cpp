/*
 * Turns two independent conditions, the view's wish and the feature's lock, into one animated
 * state. Either setter stores its flag and calls Animate, which needs the animator that OnAdded
 * creates.
 */
#include "hud/header/header_button_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/scene/canvas_group.h"

namespace lorvane::hud {
namespace {

constexpr std::string_view VisibleParameter = "visible";
constexpr float StandDegrees = 10;
constexpr Seconds StandTime = 0.8s;
constexpr float HiddenScale = 0.6f;
constexpr Seconds InTime = 0.25s;
constexpr Seconds OutTime = 0.15s;
constexpr float PulseScale = 1.12f;
constexpr Seconds PulseTime = 0.6s;
constexpr Seconds PulseRest = 0.9s;

}  // namespace

HeaderButtonBehaviour::HeaderButtonBehaviour(Ref<SceneObject> face, Ref<engine::Button> button,
                                             Ref<SceneObject> pivot)
    : face_(std::move(face)), button_(std::move(button)), pivot_(std::move(pivot)) {}

void HeaderButtonBehaviour::OnAdded() {
  // The same state in which the hiding timeline ends, so the first showing fades and grows like
  // the later ones.
  face_->SetActive(false).SetScale(HiddenScale).GetOrAdd<CanvasGroup>().SetAlpha(0);
  // Showing activates the face before animating it. Hiding deactivates it only after the fade,
  // which would otherwise not be seen.
  animator_ = Object().Add<Animator>().WhenBool(
      VisibleParameter,
      Timeline().Activate(face_).FadeTo(face_, 1, OutTime).ScaleTo(face_, 1, InTime, Ease::OutBack),
      Timeline().FadeTo(face_, 0, OutTime).ScaleTo(face_, HiddenScale, OutTime).Then().Deactivate(face_));
  animator_->WhenTrigger(RandomStandTrigger, Timeline().Wobble(face_, StandDegrees, StandTime));
  // Pulses the whole object and not the face, whose scale the show and hide timelines already
  // drive.
  notificationAnimation_ =
      Object().Add<TimelinePlayer>(Timeline().Pulse(Object(), PulseScale, PulseTime).Then(PulseRest));
}

void HeaderButtonBehaviour::SetVisible(bool visible) {
  visible_ = visible;
  Animate();
}

void HeaderButtonBehaviour::SetUnlocked(bool unlocked) {
  unlocked_ = unlocked;
  Animate();
}

void HeaderButtonBehaviour::Animate() {
  const bool shown = visible_ && unlocked_;
  // A button on its way out must not take the tap meant for the one that replaces it.
  face_->GetOrAdd<CanvasGroup>().SetBlocksRaycasts(shown);
  animator_->SetBool(VisibleParameter, shown);
  // Set whenever the button is not shown, even if its feature is unlocked, so a button that its
  // view hides is not stirred either.
  animator_->SetBool(LockedParameter, !shown);
}

}  // namespace lorvane::hud
