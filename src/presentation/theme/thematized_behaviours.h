// Components that take a colour or a gradient from the theme, once, when they are injected.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::presentation {

// Switched off before its injection, it leaves the colour to whoever switched it off. Where no theme is
// bound, as in some tests, the graphic keeps what it has.
class ThematizedGraphicColorBehaviour final : public Component {
 public:
  ThematizedGraphicColorBehaviour(Ref<Graphic> graphic, ThemeColor colorIndex)
      : graphic_(std::move(graphic)), colorIndex_(static_cast<std::size_t>(colorIndex)) {}

  const Ref<Graphic>& GetGraphic() const { return graphic_; }

 private:
  void OnInjected() override {
    if (IsEnabled() && theme_) graphic_->SetColor(theme_->ColorsDefinition.Colors.at(colorIndex_));
  }

  InjectOptional<ThemeExposer> theme_{*this};
  Ref<Graphic> graphic_;
  std::size_t colorIndex_;
};

// For any graphic that has SetGradient. Switched off before its injection, it leaves the gradient be.
template <class Shaded>
class ThematizedGradient2Behaviour final : public Component {
 public:
  ThematizedGradient2Behaviour(Ref<Shaded> graphic, ThemeGradient gradientIndex)
      : graphic_(std::move(graphic)), gradientIndex_(static_cast<std::size_t>(gradientIndex)) {}

 private:
  void OnInjected() override {
    if (IsEnabled() && theme_)
      graphic_->SetGradient(theme_->GradientsDefinition.Gradients.at(gradientIndex_));
  }

  InjectOptional<ThemeExposer> theme_{*this};
  Ref<Shaded> graphic_;
  std::size_t gradientIndex_;
};

// What the kit builds with: the standard colour at once, the theme's when the screen is injected.
void TintFromTheme(Graphic& graphic, ThemeColor color);
// A colour of the screen's own from now on: a theme's colour still to come is dropped.
void TintOverTheme(Graphic& graphic, Color color);
void ShadeFromTheme(Label& label, ThemeGradient gradient);

}  // namespace lorvane::presentation
