/*
 * Builds the overlay by code: a canvas with a high sorting order, a dim, the campaign's picture,
 * and a close button inside the safe area. Picture and close button each carry a component that
 * rescales them whenever the screen changes, so the campaign's units keep their proportion to the
 * screen. The caller gets both buttons back and has to show the close button itself.
 */
#include "backend/crosspromo/cross_promo_overlay.h"

#include <algorithm>

#include "backend/crosspromo/cross_promo_schedule.h"
#include "engine/scene/canvas.h"
#include "engine/scene/safe_area.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "navigation/popups/queue/background_popup.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"

namespace lorvane::backend {

namespace {

constexpr int TopmostOrder = 32767;
// A campaign gives its sizes in units of which the screen's shorter side has this many.
constexpr float PictureSide = 1024;
// A share of the circle's size, taken off each side: a circle of 40 gets insets of 8, which leaves
// 24 for the icon.
constexpr float IconInset = 0.2f;

class CampaignScale final : public Component {
  void OnEnable() override {
    // The callback holds this, so OnDisable must end the subscription. Apply also runs at once,
    // because the scale must be right before the screen first changes.
    following_ = GetStage()->GetScreen().Changed().Subscribe([this] { Apply(); });
    Apply();
  }
  void OnDisable() override { following_.Dispose(); }

  void Apply() const {
    // The shorter side decides, so a square of 1024 units fits in either orientation: a world
    // rectangle of 1536 by 2048 gives a scale of 1.5.
    const Vec2 screen = GetStage()->GetScreen().WorldRect().Size();
    Object().SetScale(std::min(screen.x, screen.y) / PictureSide);
  }

  Subscription following_;
};

Button& AddPicture(SceneObject& parent, const Sprite& picture) {
  SceneObject& image = parent.AddChild("CrossPromoImage").Place(anchor::Center, {}, Vec2{PictureSide});
  image.Add<CampaignScale>();
  image.Add<Image>(picture).SetRaycastTarget();
  return image.Add<Button>();
}

Button& AddCloseButton(const presentation::Kit& kit, const CrossPromoSchedule& schedule) {
  SceneObject& safeArea = kit.Root().AddChild("CrossPromoSafeArea").Stretch();
  safeArea.Add<SafeArea>();

  // The margin takes taps too.
  const float size = schedule.CloseButtonSize;
  SceneObject& button = safeArea.AddChild("CrossPromoCloseButton").SetActive(false);
  // With the usual size of 40 and margin of 30 the tappable square is 70 wide, and the centred
  // circle leaves 15 free on each side.
  button.Place(anchor::TopRight, {}, Vec2{size + schedule.CloseButtonMargin});
  button.Add<CampaignScale>();
  button.Add<HitArea>();

  SceneObject& circle = button.AddChild("CrossPromoCloseCircle").Place(anchor::Center, {}, Vec2{size});
  circle.Add<presentation::Plate>(
      presentation::PlateStyle{.Face = schedule.CloseCircleColor, .Radius = size / 2});
  SceneObject& icon = circle.AddChild("CrossPromoCloseIcon").Stretch(Insets::All(size * IconInset));
  icon.Add<Image>(kit.SpriteAt("icons/close")).SetColor(schedule.CloseIconColor);
  return button.Add<Button>();
}

}  // namespace

CrossPromoOverlayExposer BuildCrossPromoOverlay(presentation::Kit& kit, const CrossPromoSchedule& schedule,
                                                const Sprite& picture) {
  kit.Root().Stretch().Add<Canvas>(TopmostOrder);
  navigation::AddDim(kit.Root());
  // A braced list is evaluated from left to right, so the picture is added before the safe area
  // that holds the close button. Swapping the two would change their order under the root.
  return {AddPicture(kit.Root(), picture), AddCloseButton(kit, schedule)};
}

}  // namespace lorvane::backend
