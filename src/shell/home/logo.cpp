#include "shell/home/logo.h"

#include "presentation/kit/kit.h"
#include "presentation/theme/logo_behaviour.h"

namespace lorvane::shell {

using namespace presentation;

Ref<SceneObject> AddLogo(const Box& area) {
  constexpr Vec2 Offset{0, -330};
  const PicturePiece logo = area.Picture("logo/logo").Pin(anchor::Top, Offset);
  logo.Object().Add<LogoBehaviour>(logo);
  return logo;
}

}  // namespace lorvane::shell
