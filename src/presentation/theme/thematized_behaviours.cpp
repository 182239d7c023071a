/*
 * Gives a graphic its standard look at once and, for theme looks, adds the component that applies
 * the theme's at injection.
 */
#include "presentation/theme/thematized_behaviours.h"

namespace lorvane::presentation {
namespace {

// Whatever colour the theme was still to give this graphic.
void DropThemeColor(Graphic& graphic) {
  for (const Ref<ThematizedGraphicColorBehaviour>& themed :
       graphic.Object().GetAll<ThematizedGraphicColorBehaviour>()) {
    // An object may carry components for other graphics, which keep theirs.
    if (themed->GetGraphic().Get() == &graphic) themed->SetEnabled(false);
  }
}

}  // namespace

void TintFromTheme(Graphic& graphic, ThemeColor color) {
  // Must precede the Add below, or the new component would be switched off too.
  DropThemeColor(graphic);
  graphic.SetColor(StandardColors().at(static_cast<std::size_t>(color)));
  graphic.Object().Add<ThematizedGraphicColorBehaviour>(graphic, color);
}

void TintOverTheme(Graphic& graphic, Color color) {
  DropThemeColor(graphic);
  graphic.SetColor(color);
}

void ShadeFromTheme(Label& label, ThemeGradient gradient) {
  label.SetGradient(StandardGradients().at(static_cast<std::size_t>(gradient)));
  label.Object().Add<ThematizedGradient2Behaviour<Label>>(label, gradient);
}

}  // namespace lorvane::presentation
