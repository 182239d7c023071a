#include "presentation/decor/fade_sprites.h"

#include <utility>

namespace lorvane::presentation {

void FadeSprites::ChangeAlpha(float alpha) {
  for (const Ref<Graphic>& graphic : graphics_) graphic->SetAlpha(alpha);
}

void FadeSprites::Awake() {
  graphics_ = Object().GetAllInChildren<Graphic>();
  ChangeAlpha(0);
}

void FadeSprites::Update() {
  if (std::exchange(oldAlpha_, Alpha) != Alpha) ChangeAlpha(Alpha);
}

}  // namespace lorvane::presentation
