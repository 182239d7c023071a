/*
 * Spreads one alpha over the graphics found on waking; the clip only writes the field, and the
 * component passes it on in its update.
 */
#include "presentation/decor/fade_sprites.h"

#include <cmath>
#include <utility>

#include "engine/scene/scene_object.h"

namespace lorvane::presentation {

void FadeSprites::ChangeAlpha(float alpha) {
  for (const Ref<Graphic>& graphic : graphics_) graphic->SetAlpha(alpha);
}

void FadeSprites::Awake() {
  graphics_ = Object().GetAllInChildren<Graphic>();
  ChangeAlpha(0);
}

void FadeSprites::Update() {
  // The exchange records the new value at once, so an unchanged Alpha touches no graphics.
  if (std::exchange(oldAlpha_, Alpha) != Alpha) ChangeAlpha(Alpha);
}

void FadeSpritesClip::Process(const ClipFrame& frame) {
  if (const Ref<FadeSprites> fade = frame.Object.Get<FadeSprites>())
    fade->Alpha = std::lerp(from_, to_, Eased(ease_, frame.Progress()));
}

}  // namespace lorvane::presentation
