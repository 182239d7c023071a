// One button of the header, which shows when its view asks for it and its feature is unlocked.
#pragma once

#include "engine/animation/timeline_player.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace lorvane::inline engine {
class Animator;
}

namespace lorvane::hud {

class HeaderButtonBehaviour final : public Component {
 public:
  // Its animator stirs the button now and then, unless it is locked: the parameters of the header's idle
  // animation.
  static constexpr std::string_view RandomStandTrigger = "RandomStand";
  static constexpr std::string_view LockedParameter = "Locked";

  // `face` is the child that comes and goes, with the button in it. It starts hidden.
  HeaderButtonBehaviour(Ref<SceneObject> face, Ref<engine::Button> button, Ref<SceneObject> pivot);

  const Ref<engine::Button>& Button() const { return button_; }
  const Ref<Animator>& GetAnimator() const { return animator_; }
  Observable<Unit> OnClickAsObservable() const { return button_->OnClickAsObservable(); }
  // What flights and tutorials aim at. It stays in place while the button is hidden.
  const Ref<SceneObject>& Pivot() const { return pivot_; }
  // A pulse that draws the eye. The button's feature loops and stops it.
  TimelinePlayer& NotificationAnimation() const { return *notificationAnimation_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Unlocked() const { return unlocked_; }
  void SetUnlocked(bool unlocked);
  bool Interactable() const { return button_->Interactable(); }
  void SetInteractable(bool interactable) { button_->SetInteractable(interactable); }

 private:
  void OnAdded() override;
  void Animate();

  Ref<SceneObject> face_;
  Ref<engine::Button> button_;
  Ref<SceneObject> pivot_;
  Ref<Animator> animator_;
  Ref<TimelinePlayer> notificationAnimation_;
  bool visible_ = false;
  bool unlocked_ = true;
};

}  // namespace lorvane::hud
