/*
 * Sets up a stage with a base camera, assets and inline coins, on which a test can present a piece
 * of interface and look for labels that do not fit.
 */
#include "support/presentation/kit_test.h"

#include "engine/assets/assets_installer.h"
#include "engine/assets/pictures.h"
#include "engine/core/random.h"
#include "engine/scene/canvas.h"
#include "presentation/kit/inline_coins.h"

namespace lorvane::presentation {

KitTest::KitTest() : camera_(GetStage().Root().AddChild("camera").Add<Camera>(CameraKind::Base)) {
  AssetsInstaller(Services);
  // Needs the assets installed first, since it resolves Pictures from them.
  AddInlineCoins(GetStage().GetInlinePictures(), Services.Resolve<Pictures>());
  // Fixed seeds make each run draw the same numbers.
  Services.BindValue(Random(1));
  Services.BindValue(SceneryRandom(2));
  Stage::SetContainer(camera_->Object().Stretch(), Services);
}

std::vector<std::string> KitTest::OverflowingLabels() {
  // Sizes must be up to date before overflow is measured.
  GetStage().UpdateLayout();
  std::vector<std::string> paths;
  for (const Ref<Label>& label : GetStage().Root().GetAllInChildren<Label>()) {
    if (label->IsActiveAndEnabled() && label->Overflows()) paths.push_back(label->Object().Path());
  }
  return paths;
}

void KitTest::Present(SceneObject& root) {
  const Ref<Canvas> canvas = root.Get<Canvas>();
  // An object with a canvas goes under the camera and has its own camera stacked on it; any other
  // goes under the plain root.
  root.SetParent(canvas ? camera_->Object() : Root());
  if (canvas) camera_->Stack().Push(canvas->WorldCamera());
  StepFrames();
}

}  // namespace lorvane::presentation
