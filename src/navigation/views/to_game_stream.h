// Holds the board back until the level's landscape is there.
#pragma once

#include <cstdint>

#include "contracts/navigation/to_game_stream.h"
#include "engine/core/subject.h"
#include "foundation/streams/stream_bases.h"
#include "presentation/backgrounds/background_streams.h"

namespace lorvane::contracts {
class ILevelDataLoadedStream;
}

namespace lorvane::data {
class LevelData;
class UserData;
}  // namespace lorvane::data

namespace lorvane::navigation {

// A request made before any level has loaded is dropped, and a newer one replaces one that still waits.
class ToGameStream final : public SharedStream<contracts::IToGameStream>, public contracts::IGoToGame {
 public:
  // After this long the board opens over whatever is shown.
  static constexpr Seconds BackgroundTimeout{5};

  void GoToGame() override { requests_.OnNext({}); }

 private:
  void OnInjected() override;
  Observable<Unit> BackgroundReady(const data::LevelData& level) const;

  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Inject<presentation::IGameBackgroundStream> background_{*this};
  Inject<presentation::IBackgroundThemeAssetStream> theme_{*this};
  Inject<data::UserData> userData_{*this};
  Subject<Unit> requests_;
};

// For an edition without landscapes: every request goes through on the next frame.
class ToGameNoBackgroundStream final : public SharedStream<contracts::IToGameStream>,
                                       public contracts::IGoToGame {
 public:
  ToGameNoBackgroundStream() { SetObservable(requests_.DelayFrame(1)); }

  void GoToGame() override { requests_.OnNext({}); }

 private:
  Subject<Unit> requests_;
};

}  // namespace lorvane::navigation
