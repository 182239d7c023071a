// The logo and the bar that show while the game gets ready.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace lorvane::inline engine {
class AppLifecycle;
class Canvas;
}  // namespace lorvane::inline engine
namespace lorvane::presentation {
class FilledSlicedImage;
class Kit;
}  // namespace lorvane::presentation

namespace lorvane::shell {

struct LoadingScreen {
  // From 0 to 1.
  void SetProgress(float progress) const;
  // Puts an apology and the quit button in the bar's place.
  void ShowFailure() const;
  // Shows the apology, and quits once the player has read it.
  Task<> ApologiseUntilQuit(AppLifecycle& lifecycle, CancellationToken token) const;

  Ref<engine::Canvas> Canvas;
  Ref<SceneObject> Bar;
  Ref<presentation::FilledSlicedImage> Fill;
  Ref<SceneObject> Failure;
  Ref<Button> QuitButton;
};

LoadingScreen BuildLoadingScreen(presentation::Kit& kit);

}  // namespace lorvane::shell
