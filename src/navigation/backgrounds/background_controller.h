// Shows the season's landscape on the home side of the game, and the chapter's behind the board.
#pragma once

#include <optional>
#include <string>

#include "foundation/abstract_controller.h"
#include "presentation/backgrounds/background_streams.h"

namespace lorvane::contracts {
class IBoardScenery;
}

namespace lorvane::presentation {
class BackgroundExposer;
}

namespace lorvane::navigation {

class INavigationManager;

class BackgroundController final : public AbstractController<BackgroundController> {
 public:
  void SetBackground(const presentation::HomeBackgroundInfo& home);
  // Also colours the rack.
  void SetBackground(const presentation::GameBackgroundInfo& game);

  // From then on, a change of home background shows at once, whatever the view.
  void EnableDebugHomeBackgroundRefresh() { debugHomeBackgroundRefreshEnabled_ = true; }

 private:
  enum class LoadableBackgroundType { Game, Home };

  void InitializeController() override;
  void OnHomeLoaded(const std::optional<presentation::HomeBackgroundInfo>& home);
  void Request(LoadableBackgroundType type);
  void ApplyRequest();
  template <class Info>
  void Apply(const std::optional<Info>& loaded, std::string_view kind);

  Inject<presentation::IHomeBackgroundStream> homeBackgrounds_{*this};
  Inject<presentation::IGameBackgroundStream> gameBackgrounds_{*this};
  Inject<presentation::BackgroundExposer> exposer_{*this};
  Inject<INavigationManager> navigation_{*this};
  // A scene without a board stays on the home side.
  InjectOptional<contracts::IBoardScenery> board_{*this};

  std::optional<presentation::HomeBackgroundInfo> home_;
  std::optional<presentation::GameBackgroundInfo> game_;
  LoadableBackgroundType requested_ = LoadableBackgroundType::Home;
  std::string shownAddress_;
  // Requests wait for the first home background.
  bool started_ = false;
  bool debugHomeBackgroundRefreshEnabled_ = false;
};

// In the game scene, which binds its BackgroundExposer: the level's background, this controller, and the
// stream that lets the board open.
void GameBackgroundsInstaller(Container& container);

}  // namespace lorvane::navigation
