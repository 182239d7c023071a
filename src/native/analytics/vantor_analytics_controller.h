// Reports what happens in the game scene, and keeps the player's properties up to date.
#pragma once

#include <optional>

#include "data/level/level_data.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
// Declarations are enough for the injected types. LevelData is included in full because level_
// holds one by value.
class AppLifecycle;
}
namespace lorvane::platform {
class IReachability;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class IBadgeUnlockedStream;
class ICollectionTransitionStream;
class ICollectionUnitGivenStream;
class ICurrencyUpdateStream;
class IFoundWordStream;
class ILevelCompleteStream;
class ILevelDataLoadedStream;
class IPurchaseReportStream;
class IToGameStream;
struct DailyPuzzleSettings;
}  // namespace lorvane::contracts
namespace lorvane::navigation {
class IPopupFlowManager;
}
namespace lorvane::hud {
class ISoftCurrencyStream;
}

namespace lorvane::native {

class IEventLogger;

// Values are put into words inside the handlers, so one that has no word costs only its own event.
class VantorAnalyticsController final : public AbstractController<VantorAnalyticsController> {
 private:
  void InitializeController() override;
  // Reports at once if the pack was just given, and subscribes to nothing, unlike the Watch
  // methods.
  void ReportWelcomePack();
  void WatchUpdatePopup();
  // The only method that writes level_. Its handlers for entering the game and for found words
  // read it back.
  void WatchLevels();
  void WatchCollections();
  void WatchPurchases();
  void WatchPlayerProperties();
  // Gives 0 for anything but a daily puzzle.
  int ScoreOf(const data::LevelData& level) const;

  Inject<IEventLogger> logger_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<AppLifecycle> lifecycle_{*this};
  Inject<platform::IReachability> reachability_{*this};
  Inject<navigation::IPopupFlowManager> popups_{*this};

  Inject<contracts::IToGameStream> toGame_{*this};
  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Inject<contracts::ILevelCompleteStream> levelComplete_{*this};
  Inject<contracts::IFoundWordStream> foundWords_{*this};
  Inject<contracts::IBadgeUnlockedStream> badges_{*this};
  // Supplies the star thresholds to ScoreOf, which looks them up for each finished daily puzzle.
  Inject<contracts::DailyPuzzleSettings> dailyPuzzleSettings_{*this};

  Inject<contracts::ICollectionUnitGivenStream> collectionUnits_{*this};
  Inject<contracts::ICollectionTransitionStream> collectionTransitions_{*this};
  Inject<hud::ISoftCurrencyStream> softCurrency_{*this};
  Inject<contracts::IPurchaseReportStream> purchases_{*this};
  Inject<contracts::ICurrencyUpdateStream> currencyUpdates_{*this};

  // Empty until the first level is loaded. It is replaced by each load and not cleared when a
  // level ends, so between levels it still holds the previous one.
  std::optional<data::LevelData> level_;
};

}  // namespace lorvane::native
