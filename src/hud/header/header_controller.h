// Keeps the header in step with the view that is shown, the watering can and the tournament.
#pragma once

#include "contracts/navigation/view_entity_id.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Localization;
}

namespace lorvane::contracts {
class ILeaderboardStatus;
class ILevelDataLoadedStream;
class IToGameStream;
class IWateringCanProcessInUse;
// Declared without its values, which is enough to pass it by value in ShowServerState. The source
// file includes the full definition.
enum class LeaderboardState;
}  // namespace lorvane::contracts

namespace lorvane::presentation {
class CameraStackManager;
}

namespace lorvane::navigation {
class INavigationBackStream;
class INavigationManager;
}  // namespace lorvane::navigation

namespace lorvane::hud {

class HeaderExposer;
class WordGameEventManager;

// Has no public members of its own: after InitializeController it acts only when a stream it
// follows publishes.
class HeaderController final : public AbstractController<> {
  void InitializeController() override;
  void FollowViews();
  void FollowTournament();
  // Reads isDailyPuzzle_ and the tournament's state at the moment of the call, so a later change
  // to either shows only at the next view.
  void ShowButtonsOf(contracts::ViewEntityId view);
  void ShowServerState(contracts::LeaderboardState state);
  bool TournamentAllowsShop() const;

  Inject<HeaderExposer> header_{*this};
  Inject<presentation::CameraStackManager> cameras_{*this};
  Inject<Localization> localization_{*this};
  Inject<navigation::INavigationManager> navigation_{*this};
  Inject<navigation::INavigationBackStream> back_{*this};
  Inject<WordGameEventManager> events_{*this};
  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Inject<contracts::IToGameStream> toGame_{*this};
  Inject<contracts::IWateringCanProcessInUse> wateringCanInUse_{*this};
  // May be absent. InitializeController then skips FollowTournament, and TournamentAllowsShop
  // returns false.
  InjectOptional<contracts::ILeaderboardStatus> tournament_{*this};
  // Describes the level loaded last, and stays false until the first one is loaded.
  bool isDailyPuzzle_ = false;
};

}  // namespace lorvane::hud
