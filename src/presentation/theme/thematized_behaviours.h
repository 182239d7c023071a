// Components that take a colour or a gradient from the theme, once, when they are injected.
#pragma once

#include "engine/ui/graphic.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::presentation {

class ThematizedGraphicColorBehaviour final : public Component {
 public:
  ThematizedGraphicColorBehaviour(Ref<Graphic> graphic, ThemeColor colorIndex)
      : graphic_(std::move(graphic)), colorIndex_(static_cast<std::size_t>(colorIndex)) {}

 private:
  void OnInjected() override { graphic_->SetColor(theme_->ColorsDefinition.Colors.at(colorIndex_)); }

  Inject<ThemeExposer> theme_{*this};
  Ref<Graphic> graphic_;
  std::size_t colorIndex_;
};

// For any graphic that has SetGradient.
template <class Shaded>
class ThematizedGradient2Behaviour final : public Component {
 public:
  ThematizedGradient2Behaviour(Ref<Shaded> graphic, ThemeGradient gradientIndex)
      : graphic_(std::move(graphic)), gradientIndex_(static_cast<std::size_t>(gradientIndex)) {}

 private:
  void OnInjected() override {
    graphic_->SetGradient(theme_->GradientsDefinition.Gradients.at(gradientIndex_));
  }

  Inject<ThemeExposer> theme_{*this};
  Ref<Shaded> graphic_;
  std::size_t gradientIndex_;
};

}  // namespace lorvane::presentation
