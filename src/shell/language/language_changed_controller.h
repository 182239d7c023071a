// Another language means other words and puzzles, so the game stores the choice and starts again.
#pragma once

#include "foundation/abstract_controller.h"

namespace lorvane::inline foundation {
class ISceneLoaderStream;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class ILanguageChangedStream;
}
namespace lorvane::backend {
class CloudSaveController;
}

namespace lorvane::shell {

class LanguageChangedController final : public AbstractController<LanguageChangedController> {
 private:
  void InitializeController() override;

  Inject<contracts::ILanguageChangedStream> languageChangedStream_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<ISceneLoaderStream> sceneLoaderStream_{*this};
  Inject<backend::CloudSaveController> cloudSaveController_{*this};
};

}  // namespace lorvane::shell
