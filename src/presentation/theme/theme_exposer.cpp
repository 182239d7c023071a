/*
 * Builds the theme from the kit's colours and the background and logo configs, and finds the logo
 * address for a locale. The standard colours and gradients serve twice: as the theme's own
 * definitions, and as the look that TintFromTheme and ShadeFromTheme give before injection.
 * ThemeInstaller binds the theme along with the LoadedLogo that logo components share.
 */
#include "presentation/theme/theme_exposer.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/core/packaged.h"
#include "presentation/backgrounds/background_theme.h"
#include "presentation/kit/look.h"
#include "presentation/theme/logo_behaviour.h"

namespace lorvane::presentation {
namespace {

constexpr float OutlineWidth = 6;
constexpr Gradient GoldGradient{look::Gold, look::Amber};

LogoDefinition ReadLogos(const JsonReader& config) {
  return {config["LocalizedLogos"].List([](const JsonReader& logo) {
            return LogoDefinition::LocalizedLogo{logo.Get<std::string>("Lang"),
                                                 logo.Get<std::string>("Address")};
          }),
          config.Get<std::string>("DefaultLocalizedLogoAddress")};
}

// Every colour is one of the kit's, and a chapter's banner is its landscape: neither is written down twice.
ThemeExposer LoadTheme() {
  using namespace look;
  const FontAndMaterial::Outline inkOutline{Ink, OutlineWidth};
  // Labels pick their font entry by position, not by name, and the first also stands in for an
  // index out of range, so the order matters.
  return {.BannersList = {BackgroundTheme::Read(LoadConfig(BackgroundTheme::ConfigName)).mainPuzzleAddresses},
          .LogoDefinition = ReadLogos(LoadConfig("logos")),
          .GradientsDefinition = {StandardGradients()},
          .ColorsDefinition = {StandardColors()},
          .FontAndMaterialDefinition = {{
              {.Name = "Body", .FontColor = Ink},
              {.Name = "Outlined", .Material = inkOutline, .FontColor = White},
              {.Name = "Reward",
               .Material = inkOutline,
               .IsGradient = true,
               .FontColor = White,
               .FontGradient = GoldGradient},
          }}};
}

}  // namespace

const std::vector<Color>& StandardColors() {
  using namespace look;
  // TintFromTheme uses the number of a ThemeColor as the index here, so the order must match that
  // enum. The list is built on the first call and lives on, which keeps the returned reference
  // valid.
  static const std::vector<Color> colors{Ink, Cream, Sand, Teal, Play, Confirm, Video, Alert, Gold};
  return colors;
}

const std::vector<Gradient>& StandardGradients() {
  using namespace look;
  // Indexed by ThemeGradient in the same way.
  static const std::vector<Gradient> gradients{GoldGradient, {Cream, Sand}, {Teal, TealLip}};
  return gradients;
}

const std::string& LogoDefinition::AddressFor(std::string_view locale) const {
  // Only an exact match counts: if the list has "fr" but not "fr-CA", the latter gets the default.
  // Of two entries for one language, the first wins.
  const auto found = std::ranges::find(LocalizedLogos, locale, &LocalizedLogo::Lang);
  return found == LocalizedLogos.end() ? DefaultLocalizedLogoAddress : found->Address;
}

void ThemeInstaller(Container& container) {
  // The configs are read here, while installing, not when the theme is first asked for.
  container.BindValue(LoadTheme());
  container.Bind<LoadedLogo>();
}

}  // namespace lorvane::presentation
