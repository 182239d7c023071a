/*
 * Lights stars at a fixed interval, and rebuilds a set of effects from the current choices. On
 * each change VfxController replaces its effects child, then passes the level as the star count to
 * the StarFxController it finds below, if there is one. That controller counts its delay down in
 * Update and shows one star whenever it runs out.
 */
#include "presentation/decor/star_effects.h"

#include "engine/core/frame_loop.h"
#include "engine/scene/stage.h"

namespace lorvane::presentation {
namespace {

// An index outside the list is refused rather than clamped, so such a choice makes nothing.
bool IsIndexOf(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

void Make(const std::vector<VfxController::Effect>& effects, int index, SceneObject& root) {
  if (IsIndexOf(index, effects)) effects[static_cast<std::size_t>(index)](root);
}

}  // namespace

void StarFxController::Reset() {
  for (const Ref<SceneObject>& star : starFx_) star->SetActive(false);
  shown_ = 0;
  untilNext_ = delay_;
  ended_ = false;
}

void StarFxController::Update() {
  if (GetStage()->GetInput().WasPressedThisFrame(Key::Down)) Reset();
  if (ended_) return;
  untilNext_ -= static_cast<float>(FrameLoop::Current().DeltaTime().count());
  if (untilNext_ > 0) return;

  untilNext_ = delay_;
  // The run ends at the star count or at the end of the list, whichever comes first. With a count
  // of 3 and five stars, three light up and the fourth expiry ends it.
  ended_ = shown_ >= starCount_ || !IsIndexOf(shown_, starFx_);
  if (!ended_) starFx_[static_cast<std::size_t>(shown_++)]->SetActive(true);
}

void VfxController::PlayStarFX() {
  if (effects_) effects_->Destroy();
  effects_ = Object().AddChild("effects").Stretch();
  if (background_ != 0) Make(bgFx_, background_, effects_->AddChild("background"));
  if (IsIndexOf(starImage_, starFx_)) {
    Make(starFx_[static_cast<std::size_t>(starImage_)], starEffect_, effects_->AddChild("stars"));
  }
  // This has to follow Make, since the controller may be among the objects just made.
  if (const auto stars = effects_->GetInChildren<StarFxController>()) stars->SetStarCount(level_);
}

void VfxController::Choose(int& choice, int value) {
  choice = value;
  PlayStarFX();
}

}  // namespace lorvane::presentation
