/*
 * Wires a game together and takes it down again. The constructor builds the system, the network
 * and the host, fills the host's container with values and ports, and only then starts the
 * application on that host. The live flag picks the ports and settings that differ between a
 * played and a driven run. Afterwards pauses flow from the host to the mixer, and started sounds
 * flow from the mixer to the journal.
 */
#include "desktop/game.h"

#include <stdexcept>

#include <malloc.h>

#include "desktop/native/local_native_library.h"
#include "desktop/store/local_store.h"
#include "desktop/system/cloud/local_cloud.h"
#include "desktop/system/data_folder.h"
#include "desktop/system/device_id.h"
#include "desktop/system/games/games_installer.h"
#include "desktop/system/journal_file.h"
#include "desktop/system/sign_in/local_sign_in_kits.h"
#include "desktop/system/system_reachability.h"
#include "desktop/window/handlers.h"
#include "engine/assets/assets.h"
#include "engine/assets/assets_installer.h"
#include "engine/audio/sound_mixer.h"
#include "shell/application.h"

namespace lorvane::desktop {
namespace {

Culture DeviceCulture(const std::string& locale) {
  // An empty locale falls back to the current culture, but one that is given and not found throws
  // instead of falling back.
  if (locale.empty()) return Culture::Current();
  if (const std::optional<Culture> culture = Culture::Find(locale)) return *culture;
  throw std::invalid_argument("There is no locale " + locale);
}

// Pictures come and go in blocks of megabytes, which the allocator would keep once freed, after raising its
// own bar for giving a block a mapping of its own.
void GiveLargeBlocksBack() {
  constexpr int LargeBlock = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

SystemOptions SystemOptionsFor(const std::filesystem::path& folder, bool live) {
  if (live) return {.DataFolder = folder};
  // A driven run skips the flush and journals into the data folder itself, so each folder holds
  // the journal of its own run.
  return {folder, DiskFiles::Flush::Skip, JournalFile(folder / "journal.jsonl")};
}

}  // namespace

// Members are built in the header's order, so lock_, which this list leaves out, is made before
// system_ gets the folder. An unknown locale throws while only those two exist. Inverting the seed
// starts the scenery's numbers elsewhere, yet repeatably.
Game::Game(const LaunchOptions& options, const Surroundings& surroundings)
    : folder_(ChooseDataFolder(options.DataFolder)),
      culture_(DeviceCulture(options.Locale)),
      random_(surroundings.Seed),
      sceneryRandom_(~surroundings.Seed),
      system_(surroundings.Clock, SystemOptionsFor(folder_, surroundings.Live)),
      network_(system_, options.Backend, surroundings.Live),
      host_(surroundings.PixelSize) {
  if (surroundings.Live) GiveLargeBlocksBack();
  // Set before the ports are installed, so that they meet the faults from their first use.
  for (const auto& [target, mode] : surroundings.Faults) system_.Faults.Set(target, mode);
  Container& container = host_.Services();
  container.BindValue(options);
  container.BindValue(LoadDeviceId(system_.Preferences, surroundings.Seed));
  InstallPorts(container, surroundings.Live);
  if (surroundings.Live) host_.SetIdleWait([this](auto until) { network_.MoveOnUntil(until); });
  ConnectSound(container);
  shell::StartApplication(host_);
}

Game::~Game() {
  // All members are still alive in this body, so whoever hears the quit can still use them.
  const FrameLoop::Scope current(host_.Loop());
  host_.Lifecycle().AnnounceQuit();
}

void Game::InstallPorts(Container& container, bool live) {
  container.BindReference(random_);
  container.BindReference(sceneryRandom_);
  system_.Install(container);
  network_.Install(container);
  LocalCloudInstaller(container);
  LocalSignInKitsInstaller(container);
  LocalDeviceInstaller(container, live ? WindowHandlers() : DesktopHandlers{});
  AssetsInstaller(container, live ? OpenSpeakersInTheBackground() : nullptr);
  // Has to follow AssetsInstaller, which binds what is resolved here.
  if (live) container.Resolve<Assets>().DecodeOnWorkers();
  LocalNativeLibraryInstaller(container);
  LocalStoreInstaller(container);
  LocalGamesInstaller(container);
  if (live) {
    container.Bind<SystemReachability, platform::IReachability>();
  } else {
    container.Bind<platform::FixedReachability, platform::IReachability>();
  }
}

void Game::ConnectSound(Container& container) {
  // The handlers hold bare references to the mixer and this game. subscriptions_ is declared after
  // host_, so it is destroyed first.
  SoundMixer& mixer = container.Resolve<SoundMixer>();
  host_.Lifecycle()
      .PauseChanged()
      .Subscribe([&mixer](bool paused) { mixer.SetPaused(paused); })
      .AddTo(subscriptions_);
  mixer.Started()
      .Subscribe([this](const StartedSound& sound) {
        system_.Journal.Record(
            "sound", sound.Loops ? "loop" : "play",
            {{"address", sound.Address}, {"group", sound.Group}, {"decibels", sound.Decibels}});
      })
      .AddTo(subscriptions_);
}

}  // namespace lorvane::desktop
