/*
 * Builds the logo, an empty gauge and a hidden failure card, and returns references to the parts
 * that change later. Progress fills the gauge until a failure swaps it for the card, whose button
 * then ends the wait in ApologiseUntilQuit() and requests the quit.
 */
#include "shell/start_up/loading_screen.h"

#include "engine/host/app_lifecycle.h"
#include "engine/scene/canvas.h"
#include "presentation/edition/referenced_sprite_holder.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/kit.h"
#include "shell/home/logo.h"

namespace lorvane::shell {

using namespace presentation;

void LoadingScreen::SetProgress(float progress) const { Fill->SetFillAmount(progress); }

void LoadingScreen::ShowFailure() const {
  Bar->SetActive(false);
  Failure->SetActive(true);
}

Task<> LoadingScreen::ApologiseUntilQuit(AppLifecycle& lifecycle, CancellationToken token) const {
  ShowFailure();
  co_await QuitButton->OnClickAsObservable().FirstAsync(token);
  lifecycle.RequestQuit();
}

LoadingScreen BuildLoadingScreen(Kit& kit) {
  const ViewFrame view = kit.View();
  AddLogo(view.Area());

  const Box body = view.Body().Align(anchor::Bottom).Padding(10 * look::Step);
  const GaugePiece bar = body.Gauge("bar").FillWidth().Filled(0);
  // A gilded bar, which an edition may draw otherwise.
  const Ref<FilledSlicedImage> fill = bar;
  fill->Object().Add<ReferencedFilledSlicedImageHolder>(
      fill, SpriteReference{.nameReference = "effects/gauge_bar", .colorOverride = Color::White()});
  const Box failure = body.Card("failure").Hidden();
  failure.Paragraph(Text("StartUp/Failed"));
  // The bar is passed twice, once as the object that ShowFailure() hides and once as the image
  // that SetProgress() fills. The quit button sits inside the card, so it appears with it.
  return {view.GetCanvas(), bar, bar, failure, failure.Button("quit", Tone::Alert, Text("StartUp/Quit"))};
}

}  // namespace lorvane::shell
