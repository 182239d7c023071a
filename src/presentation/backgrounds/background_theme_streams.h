// Load the background configuration, the season's landscape and the level's.
#pragma once

#include "contracts/level/game_background_loader.h"
#include "engine/core/reactive_property.h"
#include "engine/core/subject.h"
#include "foundation/streams/stream_bases.h"
#include "presentation/backgrounds/background_streams.h"

namespace lorvane::inline engine {
class Assets;
class IClock;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

class BackgroundThemeAssetStream final : public RepeatableStream<IBackgroundThemeAssetStream> {
 private:
  void OnInjected() override;

  Inject<Assets> assets_{*this};
};

// The date is read when the configuration arrives or the forced name changes, not again at midnight.
class HomeBackgroundThemeStream final : public RepeatableStream<IHomeBackgroundStream>,
                                        public IHomeBackgroundThemeOverride {
 public:
  std::optional<std::string> ForcedThemeName() const override { return forcedThemeName_.Value(); }
  void SetForcedThemeName(std::optional<std::string> name) override {
    forcedThemeName_.SetValue(std::move(name));
  }
  std::string AutomaticThemeName() const override;
  const std::vector<std::string>& AvailableThemeNames() const override { return availableThemeNames_; }

 private:
  void OnInjected() override;
  std::string ChooseAddress(const BackgroundThemePtr& theme, const std::optional<std::string>& forcedName);

  Inject<IBackgroundThemeAssetStream> theme_{*this};
  Inject<Assets> assets_{*this};
  Inject<IClock> clock_{*this};
  ReactiveProperty<std::optional<std::string>> forcedThemeName_;
  std::vector<std::string> availableThemeNames_;
};

class GameBackgroundThemeStream final : public RepeatableStream<IGameBackgroundStream>,
                                        public contracts::IGameBackgroundLoader {
 public:
  void Load(bool isDaily, std::int64_t index) override { wantsToLoad_.OnNext({isDaily, index}); }

 private:
  struct Request {
    bool IsDaily;
    std::int64_t Index;
  };

  void OnInjected() override;
  static GameBackgroundInfo Describe(const Request& request, const BackgroundThemePtr& theme);

  Inject<IBackgroundThemeAssetStream> theme_{*this};
  Inject<Assets> assets_{*this};
  // Replayed, since a level may load before anyone listens.
  ReplaySubject<Request> wantsToLoad_;
};

// In the root container: the configuration and the home background.
void BackgroundThemeInstaller(Container& container);

}  // namespace lorvane::presentation
