// The whole game on this desktop's ports. The window and the driver each run one of these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "desktop/folder_lock.h"
#include "desktop/launch_options.h"
#include "desktop/network.h"
#include "desktop/system/system.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "engine/text/culture.h"

namespace lorvane::desktop {

// What differs between a player's run and a driven one.
struct Surroundings {
  IClock& Clock;
  std::uint64_t Seed = 0;
  Vec2i PixelSize{0};
  // A live game is heard and makes sure that its saves reach the disk. A driven one keeps a journal instead.
  bool Live = false;
  // Targets of the files and the network that misbehave from the first moment, as (target, mode).
  std::vector<std::pair<std::string, std::string>> Faults;
};

class Game {
 public:
  // The first frame loads the first scene.
  Game(const LaunchOptions& options, const Surroundings& surroundings);
  // Announces the quit first, so that everything is saved.
  ~Game();

  Host& GetHost() { return host_; }

 private:
  void InstallPorts(Container& container, bool live);
  void ConnectSound(Container& container);

  std::filesystem::path folder_;
  FolderLock lock_{folder_};
  CultureScope culture_;
  Random random_;
  SceneryRandom sceneryRandom_;
  System system_;
  Network network_;
  Host host_;
  CompositeDisposable subscriptions_;
};

}  // namespace lorvane::desktop
