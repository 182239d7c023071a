// The real desktop ports on a temporary data folder, with a clock that moves only when told.
#pragma once

#include <string_view>
#include <vector>

#include "desktop/system/system.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane {

// What the system is built on, and so has to exist before it.
struct TestSurroundings {
  TemporaryFolder Folder;
  ManualClock Time;
  Random Dice{1};
  std::vector<Json> JournalEntries;
};

//   TestSystem system;
//   system.Files.Write("user-defaults.json", "{}");
//   system.Faults.Set("files", "full");
//   system.Install(container);
struct TestSystem : TestSurroundings, desktop::System {
  TestSystem();

  // Binds the ports and Random.
  void Install(Container& container);

  // The journal's entries for one call of one service.
  std::vector<Json> Calls(std::string_view service, std::string_view call) const;
};

}  // namespace lorvane
