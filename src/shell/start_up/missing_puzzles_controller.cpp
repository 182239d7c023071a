#include "shell/start_up/missing_puzzles_controller.h"

#include "contracts/ads/ad_service.h"
#include "contracts/level/level_streams.h"
#include "engine/host/app_lifecycle.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "presentation/backgrounds/background_exposer.h"
#include "presentation/kit/kit.h"
#include "shell/start_up/loading_screen.h"

namespace lorvane::shell {
namespace {

// Above the layer that shuts input off, below the debug console.
constexpr int SortingOrder = 8'000;

}  // namespace

void MissingPuzzlesController::InitializeController() {
  noPuzzle_->Take(1).Subscribe([this] { Tasks.Forget(Apologise()); }).AddTo(Disposable);
}

// On the landscape alone, as at start-up: the board, the header and the banner would only mislead.
Task<> MissingPuzzlesController::Apologise() {
  ads_->HideBanner();
  for (const Ref<SceneObject>& layer : scene_->Root().Children()) {
    if (layer->Get<Canvas>() && !layer->Get<presentation::BackgroundExposer>()) layer->SetActive(false);
  }
  presentation::Kit kit(scene_->Services(), scene_->Root().AddChild("Loading"));
  const LoadingScreen screen = BuildLoadingScreen(kit);
  screen.Canvas->SetWorldCamera({}).SetSortingOrder(SortingOrder);
  co_await screen.ApologiseUntilQuit(*lifecycle_, Lifetime());
}

}  // namespace lorvane::shell
