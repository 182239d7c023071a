/*
 * Fills the host's container with the services that all scenes share, then hands the host its two
 * scenes, each as a name and the function that builds it.
 */
#include "shell/application.h"

#include "engine/assets/pictures.h"
#include "engine/host/host.h"
#include "presentation/kit/inline_coins.h"
#include "shell/game_scene.h"
#include "shell/root_installer.h"
#include "shell/start_up/start_up_scene.h"

namespace lorvane::shell {

void StartApplication(Host& host) {
  Container& container = host.Services();
  presentation::AddInlineCoins(host.GetStage().GetInlinePictures(), container.Resolve<Pictures>());
  RootInstaller(container);
  host.Start({{"StartUp", BuildStartUpScene}, {"Game", BuildGameScene}});
}

}  // namespace lorvane::shell
