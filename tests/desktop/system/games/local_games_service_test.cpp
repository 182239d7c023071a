#include "desktop/system/games/local_games_service.h"

#include <gmock/gmock.h>

#include "desktop/system/games/games_installer.h"
#include "desktop/system/json_file.h"
#include "engine/core/container.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::desktop {
namespace {

using testing::SizeIs;

class LocalGames : public LoopTest {
 protected:
  void Launch() {
    root_.emplace();
    system.Install(*root_);
    root_->Bind<LocalGamesService, LocalGamesService, platform::IGamesService>();
    root_->Start();
  }
  void Quit() { root_.reset(); }
  platform::IGamesService& Service() { return root_->Resolve<platform::IGamesService>(); }
  Json Saved() const { return ReadJsonObjectOrEmpty(system.Files, "achievements.json"); }

  TestSystem system;

 private:
  std::optional<Container> root_;
};

// A full disk does not take an unlock away: it is written with the next mark, or else at the quit.
TEST_F(LocalGames, AMarkThatCouldNotBeWrittenIsWrittenLater) {
  Launch();
  system.Faults.Set("files", "full");
  Service().Unlock("first");
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
  system.Faults.Set("files", "off");
  Service().Reveal("second");
  EXPECT_EQ(Saved().Dump(), R"({"first":"unlock","second":"reveal"})");

  system.Faults.Set("files", "full");
  Service().Unlock("second");
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
  system.Faults.Set("files", "off");
  Quit();
  EXPECT_EQ(Saved()["second"].Or(""), "unlock");
}

}  // namespace
}  // namespace lorvane::desktop
