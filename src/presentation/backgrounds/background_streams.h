// The backgrounds that are loaded and ready to show. All these streams replay their latest value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/streams/stream.h"
#include "presentation/backgrounds/background_theme.h"

namespace lorvane::presentation {

struct HomeBackgroundInfo {
  std::string Address;
  Sprite Picture;
};

struct GameBackgroundInfo {
  std::string Address;
  Sprite Picture;
  Color RackColor;
  Color RackReflectColor;
};

// Null if the configuration cannot be read.
class IBackgroundThemeAssetStream : public IStream<BackgroundThemePtr> {};

// Empty after a load that failed.
template <class Info>
class IBackgroundLoadedStream : public IStream<std::optional<Info>> {};
using IHomeBackgroundStream = IBackgroundLoadedStream<HomeBackgroundInfo>;
using IGameBackgroundStream = IBackgroundLoadedStream<GameBackgroundInfo>;

// Lets a tester pick the season.
class IHomeBackgroundThemeOverride {
 public:
  virtual ~IHomeBackgroundThemeOverride() = default;

  // None follows the date.
  virtual std::optional<std::string> ForcedThemeName() const = 0;
  virtual void SetForcedThemeName(std::optional<std::string> name) = 0;
  virtual std::string AutomaticThemeName() const = 0;
  // Empty until the configuration has loaded.
  virtual const std::vector<std::string>& AvailableThemeNames() const = 0;
};

}  // namespace lorvane::presentation
