// The edition's look as data, for the components that pick from it by index or by language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/geometry.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::presentation {

// The places in ColorsDefinition and GradientsDefinition.
enum class ThemeColor { Ink, Cream, Sand, Teal, Play, Confirm, Video, Alert, Gold };
enum class ThemeGradient { Gold, Cream, Teal };

// This game's own theme, in those orders. The kit builds with them, and the themed components then take
// what the theme in the container says.
const std::vector<Color>& StandardColors();
const std::vector<Gradient>& StandardGradients();

struct ColorsDefinition {
  std::vector<Color> Colors;
};

struct GradientsDefinition {
  std::vector<Gradient> Gradients;
};

// The game has one typeface; the entries are ways of dressing it.
struct FontAndMaterial {
  struct Outline {
    Color OutlineColor;
    float Width = 0;
  };

  std::string Name;
  std::optional<Outline> Material;
  bool IsGradient = false;
  Color FontColor;
  Gradient FontGradient;
};

struct FontAndMaterialDefinition {
  std::vector<FontAndMaterial> FontsAndMaterials;
};

struct LogoDefinition {
  struct LocalizedLogo {
    std::string Lang;
    std::string Address;
  };

  const std::string& AddressFor(std::string_view locale) const;

  std::vector<LocalizedLogo> LocalizedLogos;
  std::string DefaultLocalizedLogoAddress;
};

struct BannersList {
  // Picture addresses, one for each chapter, going round.
  std::vector<std::string> Banners;
};

struct ThemeExposer {
  presentation::BannersList BannersList;
  presentation::LogoDefinition LogoDefinition;
  presentation::GradientsDefinition GradientsDefinition;
  presentation::ColorsDefinition ColorsDefinition;
  presentation::FontAndMaterialDefinition FontAndMaterialDefinition;
};

// In the root container: the ThemeExposer, and the logo that the scenes share.
void ThemeInstaller(Container& container);

}  // namespace lorvane::presentation
