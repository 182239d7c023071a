/*
 * Builds a still title scene under the root: one stretched canvas for the base camera, with a
 * covering background and a logo as its children.
 */
#include "shell/start_up_scene.h"

#include "engine/assets/pictures.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace lorvane::shell {

void BuildStartUpScene(Scene& scene) {
  Pictures& pictures = scene.Services().Resolve<Pictures>();
  SceneObject& title = scene.Root().AddChild("title").Stretch();
  title.Add<Canvas>().WithCamera(CameraKind::Base);
  title.AddChild("background")
      .Stretch()
      .Add<Image>(pictures.Get("backgrounds/home_summer"), ImageType::Cover);
  // Unlike the background, the logo keeps its picture's own size.
  title.AddChild("logo").SetPosition({0, 420}).Add<Image>(pictures.Get("logo/logo")).SetNativeSize();
}

}  // namespace lorvane::shell
