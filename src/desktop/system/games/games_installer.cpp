/*
 * Binds the games service both as itself and as the platform's interface. The screen needs the
 * first, to subscribe to its requests for the list.
 */
#include "desktop/system/games/games_installer.h"

#include "desktop/native/placeholders.h"
#include "desktop/system/games/local_games_service.h"
#include "engine/core/container.h"
#include "engine/scene/stage.h"

namespace lorvane::desktop {
namespace {

class AchievementsScreen final : public Injectable {
 private:
  void OnInjected() override {
    requests_ = service_->ListRequested().Subscribe([this](const std::vector<ListedAchievement>& list) {
      // The list on show is let go before the next is made, so a repeated request replaces it.
      shown_.Dispose();
      shown_ = Placeholders(*stage_, *pictures_).ShowAchievements(list, [this] { shown_.Dispose(); });
    });
  }

  Inject<LocalGamesService> service_{*this};
  Inject<Stage> stage_{*this};
  Inject<Pictures> pictures_{*this};
  Subscription requests_;
  Subscription shown_;
};

}  // namespace

void LocalGamesInstaller(Container& container) {
  container.Bind<LocalGamesService, LocalGamesService, platform::IGamesService>();
  container.Bind<AchievementsScreen>();
}

}  // namespace lorvane::desktop
