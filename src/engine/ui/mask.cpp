/*
 * Hands a corner radius and a padding to the draw effect, and requests a redraw only when a setter
 * changes the value.
 */
#include "engine/ui/mask.h"

#include <utility>

namespace lorvane::inline engine {

Mask& Mask::SetCornerRadius(float radius) {
  if (std::exchange(cornerRadius_, radius) != radius) RequestRedraw();
  return *this;
}

Mask& Mask::SetPadding(Insets padding) {
  if (std::exchange(padding_, padding) != padding) RequestRedraw();
  return *this;
}

void Mask::Modify(DrawEffect& effect) const {
  // When disabled, it leaves the effect untouched.
  if (!IsEnabled()) return;
  effect.ClipRadius = cornerRadius_;
  effect.ClipPadding = padding_;
}

}  // namespace lorvane::inline engine
