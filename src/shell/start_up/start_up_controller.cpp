/*
 * Runs start-up as one chain of awaited steps: cloud user, profile, language and words, catalogue,
 * level design, then the game scene. Each step hands its result to the next or binds it in the
 * root container, where it outlasts this controller. A silent or failing cloud only means playing
 * signed out, while other exceptions that leave the chain end in the apology screen. Cancellation
 * is passed on without one.
 */
#include "shell/start_up/start_up_controller.h"

#include "contracts/session/user_streams.h"
#include "data/package/asset_loading.h"
#include "data/package/content_catalog.h"
#include "data/package/package_layout.h"
#include "data/profile/user_data.h"
#include "data/puzzle/level_design_data.h"
#include "data/words/corpus.h"
#include "engagement/updates/launch_update_check.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/packaged.h"
#include "engine/host/app_lifecycle.h"
#include "foundation/cloud/cloud_streams.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "foundation/scene_loading/scene_loader_stream.h"
#include "native/bridge/core_services.h"
#include "platform/cloud/crash_reporter.h"
#include "shell/scenes.h"
#include "shell/start_up/language_choice.h"
#include "shell/start_up/loading_screen.h"
#include "shell/start_up/profile_chooser.h"

namespace lorvane::shell {
namespace {

// Where the bar stands once each step is done. Loading the game scene fills the rest.
namespace progress {
constexpr float Started = 0.1f;
constexpr float CloudUser = 0.15f;
constexpr float Profile = 0.2f;
constexpr float WordList = 0.3f;
constexpr float Catalogue = 0.4f;
constexpr float LevelDesign = 0.5f;
}  // namespace progress

constexpr int LevelDesignRetryFrames = 10;

}  // namespace

void StartUpController::InitializeController() {
  // Listening is what starts the fetch.
  remoteConfigStream_->Subscribe().AddTo(Disposable);
  Tasks.Forget(StartOrApologise());
}

Task<> StartUpController::StartOrApologise() {
  try {
    co_return co_await StartupFlow();
  } catch (const OperationCanceled&) {
    // A cancelled start-up has not failed, so it must not reach the apology below.
    throw;
  } catch (const std::exception&) {
    log::Exception(std::current_exception(), Tag());
  }
  // This stands after the handlers because C++ forbids co_await inside a catch block. Success has
  // already returned by now.
  co_await screen_->ApologiseUntilQuit(*lifecycle_, Lifetime());
}

Task<> StartUpController::StartupFlow() {
  // Begun here but awaited only once the content is ready, so start-up is not announced before the
  // check has ended.
  const Task<> updateChecked = updateCheck_->Begin(Lifetime());
  co_await NextFrame(Lifetime());
  screen_->SetProgress(progress::Started);

  const auto cloudUser = co_await FirstCloudUser();
  screen_->SetProgress(progress::CloudUser);

  const Profile profile = co_await profiles_->GetUser(cloudUser, Lifetime());
  screen_->SetProgress(progress::Profile);

  const data::Language language = co_await PrepareUserData(profile);
  co_await CreateLocalizedResourcesAsync(language);
  co_await updateChecked;

  startupCompletedSubject_->StartupCompleted({cloudUser, profile});
  RequestCrossPromo(*profile);
  // The screen is captured by value, so the callback does not depend on this controller. A scene
  // that is half loaded puts the bar at 0.75, midway between 0.5 and 1.
  sceneLoaderStream_->LoadScene({GameSceneIndex, [screen = *screen_](float loaded) {
                                   screen.SetProgress(std::lerp(progress::LevelDesign, 1.0f, loaded));
                                 }});
}

Task<std::optional<platform::CloudUser>> StartUpController::FirstCloudUser() {
  try {
    // The linked token fires when the controller's lifetime ends or when the patience of three
    // seconds runs out, whichever comes first.
    const CancellationSource patience = CancellationSource::Linked(Lifetime());
    patience.CancelAfter(CloudPatience);
    co_return co_await cloudAuthUserStream_->FirstAsync(patience.Token());
  } catch (const OperationCanceled&) {
    // Both causes arrive as the same exception. This throws again if the lifetime has ended, and
    // otherwise the wait simply timed out.
    Lifetime().ThrowIfCancellationRequested();
    log::Error("{} The cloud did not answer, playing signed out", Tag());
  } catch (const std::exception& error) {
    Lifetime().ThrowIfCancellationRequested();
    log::Error("{} The cloud is unavailable, playing signed out: {}", Tag(), error.what());
  }
  co_return std::nullopt;
}

Task<data::Language> StartUpController::PrepareUserData(Profile profile) {
  crashReporter_->SetMetadata("UserKey", std::to_string(profile->UserRandomKey()));
  const data::Language language = SetLanguage(*profile, *localization_);
  co_await LoadCorpus(language);
  screen_->SetProgress(progress::WordList);

  // One profile object is bound under three types, so a change made through one is seen through
  // the others.
  Root().Rebind<data::UserData>(profile);
  Root().Rebind<data::IAvatarUserDataSerialized>(profile);
  Root().Rebind<data::ICollectiblesUserDataSerialized>(profile);
  if (!coreServices_->IsMigrationDone()) {
    coreServices_->Migrate(profile->HighestUnlockedMainLevel.Value(), profile->RewardedVideoWatchedCount(), 0,
                           0);
  }
  profile->RemoveExperimentsKeys();
  // Comes after the words and the profile are bound, so a listener that looks in the root finds
  // the new ones.
  userChangedStream_->SetUser(profile);
  co_return language;
}

Task<> StartUpController::LoadCorpus(data::Language language) {
  const auto words = co_await data::LoadWordListAsync(PackagedFolder(), language, Lifetime());
  if (words.HasBaseWords()) {
    const auto corpus = words.GetCorpusWithBaseWords();
    Root().Rebind<data::ICorpus>(corpus);
    Root().Rebind<data::CorpusWithBaseWords>(corpus);
  } else {
    Root().Rebind<data::ICorpus>(words.GetCorpus());
    // After a restart in another language, the previous corpus with base words would otherwise
    // stay bound beside the new one.
    Root().Unbind<data::CorpusWithBaseWords>();
  }
}

Task<> StartUpController::CreateLocalizedResourcesAsync(data::Language language) {
  // Read once, and again after a change of language. The root keeps what it has handed out for as long as it
  // lives, so a later language fills the one bound catalogue rather than binding another beside it.
  if (!Root().Has<data::ContentCatalog>()) {
    Root().BindInstance(co_await data::LoadCatalogAsync(PackagedFolder(), language, Lifetime()));
    // Reached only when a catalogue is first loaded. If the bound one already covers the language,
    // the bar goes from 0.3 straight to 0.5.
    screen_->SetProgress(progress::Catalogue);
  } else if (!Root().Resolve<data::ContentCatalog>().Covers(language)) {
    const auto loaded = co_await data::LoadCatalogAsync(PackagedFolder(), language, Lifetime());
    Root().Resolve<data::ContentCatalog>() = std::move(*loaded);
    screen_->SetProgress(progress::Catalogue);
  }

  const auto catalog = Root().ResolveShared<data::ContentCatalog>();
  const std::string key = data::LevelDesignKey(language);
  std::optional<data::LevelDesignData> design;
  // An empty result is tried again after ten frames, with no limit on attempts. The loop ends with
  // a design, an exception or the end of the controller's lifetime.
  while (!(design = co_await data::AddressableDataLoadHelper::LoadAsync<data::LevelDesignData>(catalog, key,
                                                                                               Lifetime()))) {
    co_await DelayFrames(LevelDesignRetryFrames, Lifetime());
  }
  screen_->SetProgress(progress::LevelDesign);
  Root().Rebind(std::make_shared<data::LevelDesignData>(*design));
}

void StartUpController::RequestCrossPromo(const data::UserData& profile) {
  // The exchange sets the flag and returns its old value, so the first call goes on and later ones
  // stop here.
  if (std::exchange(launch_->CrossPromoRequested, true)) return;
  // Handed to the root's tasks with an empty token, so the request is not tied to this
  // controller's lifetime.
  Root().Tasks().Forget(crossPromo_->InitializeAsync(ConvertLanguage(profile.Language()), {}));
}

Container& StartUpController::Root() const { return container_->Root(); }

}  // namespace lorvane::shell
