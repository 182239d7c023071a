#include "shell/home/logo.h"

#include "presentation/camera/screen_ratio_scaler.h"
#include "presentation/kit/kit.h"
#include "presentation/theme/logo_behaviour.h"

namespace lorvane::shell {

using namespace presentation;

// A window wider than tall has room beside the column, and the logo takes a little of it. The factor is
// taken once, when the screen is built, so it stays small enough for the logo to fit the column still when
// the window is then made narrow.
KeyframeCurve LogoScaleByScreenShape() { return {{540.f / 960, 1}, {1, 1.06f}, {1.6f, 1.12f}}; }

Ref<SceneObject> AddLogo(const Box& area) {
  constexpr Vec2 Offset{0, -330};
  // The logo's own scale belongs to its entrance; the screen's shape scales what holds it.
  const Box frame = area.Stack("brand").Pin(anchor::Top, Offset);
  frame.Object().Add<ScreenRatioScaler>(LogoScaleByScreenShape());
  const PicturePiece logo = frame.Picture("logo/logo");
  logo.Object().Add<LogoBehaviour>(logo);
  return logo;
}

}  // namespace lorvane::shell
