/*
 * Chains three streams: the configuration becomes a theme, and the theme together with a forced
 * name or a level request becomes an address whose picture is loaded. Failure travels along as a
 * value, since no theme gives an empty address and an empty address gives an empty result. Both
 * picture streams go through LoadLatest, so a change there touches home and level alike.
 */
#include "presentation/backgrounds/background_theme_streams.h"

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "foundation/binding.h"
#include "presentation/backgrounds/scenery.h"

namespace lorvane::presentation {
namespace {

BackgroundThemePtr ReadTheme(const ConfigPtr& config) {
  BackgroundThemePtr theme;
  if (config) {
    // The pointer is assigned only after Read has returned, so a configuration that throws leaves
    // the theme null.
    log::Guard("Cannot read the backgrounds",
               [&] { theme = std::make_shared<BackgroundTheme>(BackgroundTheme::Read(*config)); });
  }
  return theme;
}

template <class Info>
Observable<std::optional<Info>> LoadPicture(Assets& assets, Info wanted) {
  if (wanted.Address.empty()) return Observable<std::optional<Info>>::Return(std::nullopt);
  // The wanted info is copied into the callback, because the load may finish after this function
  // has returned.
  return assets.Load<Sprite>(wanted.Address).Select([wanted](const Sprite& picture) {
    Info loaded = wanted;
    loaded.Picture = picture;
    return picture ? std::optional(loaded) : std::nullopt;
  });
}

// The same address again loads nothing, and a newer one abandons a load in flight.
template <class Info>
Observable<std::optional<Info>> LoadLatest(Assets& assets, const Observable<Info>& wanted) {
  // Only the address is compared, so a change in the other fields alone goes no further.
  return wanted.DistinctUntilChanged(&Info::Address)
      .Select([&assets](const Info& info) { return LoadPicture(assets, info); })
      .Switch();
}

}  // namespace

void BackgroundThemeAssetStream::OnInjected() {
  SetObservable(assets_->Load<ConfigPtr>(std::string(BackgroundTheme::ConfigName)).Select(ReadTheme));
}

std::string HomeBackgroundThemeStream::AutomaticThemeName() const {
  return std::string(SeasonalThemeName(clock_->Now()));
}

void HomeBackgroundThemeStream::OnInjected() {
  const auto describe = [this](const BackgroundThemePtr& theme,
                               const std::optional<std::string>& forcedName) {
    return HomeBackgroundInfo{.Address = ChooseAddress(theme, forcedName)};
  };
  SetObservable(LoadLatest(*assets_, theme_->CombineLatest(forcedThemeName_, describe)));
}

std::string HomeBackgroundThemeStream::ChooseAddress(const BackgroundThemePtr& theme,
                                                     const std::optional<std::string>& forcedName) {
  availableThemeNames_ = theme ? theme->HomeBackgroundNames() : std::vector<std::string>();
  // The argument of value_or is evaluated in any case, so the clock is read even when a name is
  // forced.
  return theme ? theme->GetHomeBackgroundAddress(forcedName.value_or(AutomaticThemeName())) : "";
}

void GameBackgroundThemeStream::OnInjected() {
  // Requests wait for the theme. Take(1) keeps to the first one, so a later theme does not change
  // the level's background.
  SetObservable(LoadLatest(*assets_, wantsToLoad_.CombineLatest(theme_->Take(1), Describe)));
}

GameBackgroundInfo GameBackgroundThemeStream::Describe(const Request& request,
                                                       const BackgroundThemePtr& theme) {
  if (!theme) {
    log::Error("BackgroundTheme not ready");
    return {};
  }
  const std::string& address = theme->GetGameBackgroundAddress(request.IsDaily, request.Index);
  // The lookup with at finds its rack because Read stores one for each main address and for the
  // daily one.
  const BackgroundTheme::Rack& rack = theme->racks.at(address);
  return {.Address = address, .RackColor = rack.rackColor, .RackReflectColor = rack.rackReflectColor};
}

void BackgroundThemeInstaller(Container& container) {
  BindStream<BackgroundThemeAssetStream, IBackgroundThemeAssetStream>(container);
  BindStream<HomeBackgroundThemeStream, IHomeBackgroundStream, IHomeBackgroundThemeOverride>(container);
  // Its OnInjected registers the timeline that the scenery's mist plays.
  container.Bind<SceneryTimelines>();
}

}  // namespace lorvane::presentation
