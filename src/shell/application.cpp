#include "shell/application.h"

#include "engine/assets/pictures.h"
#include "engine/host/host.h"
#include "shell/game_scene.h"
#include "shell/root_installer.h"
#include "shell/start_up/start_up_scene.h"

namespace lorvane::shell {
namespace {

// Texts name these, or count them from 0.
void AddInlinePictures(InlinePictures& inlinePictures, Pictures& pictures) {
  inlinePictures.Add("Coins_Simple", pictures.Get("coins/coin"));
  inlinePictures.Add("Coins_Glow", pictures.Get("coins/coin_glow"));
}

}  // namespace

void StartApplication(Host& host) {
  Container& container = host.Services();
  AddInlinePictures(host.GetStage().GetInlinePictures(), container.Resolve<Pictures>());
  RootInstaller(container);
  host.Start({{"StartUp", BuildStartUpScene}, {"Game", BuildGameScene}});
}

}  // namespace lorvane::shell
