/*
 * Chains three steps on each change of language: the profile gets the new locale, the cloud gets
 * the profile, and the start-up scene is loaded.
 */
#include "shell/language/language_changed_controller.h"

#include "contracts/session/language_changed_stream.h"
#include "data/profile/user_data.h"
#include "foundation/scene_loading/scene_loader_stream.h"
#include "shell/saving/cloud_copy.h"
#include "shell/scenes.h"

namespace lorvane::shell {

void LanguageChangedController::InitializeController() {
  languageChangedStream_
      ->SelectMany([this](data::Language language) {
        userData_->SetPreferredLocale(std::string(data::LanguageName(language)));
        // CopyToCloud also fires when nobody is signed in or the copy fails, so neither prevents
        // the restart.
        return CopyToCloud(*cloudSaveController_, userData_.Shared());
      })
      .Subscribe([this] { sceneLoaderStream_->LoadScene({StartUpSceneIndex}); })
      .AddTo(Disposable);
}

}  // namespace lorvane::shell
