// A campaign's picture over the whole game, with a close button in the campaign's own colours.
#pragma once

#include "engine/scene/component.h"

namespace lorvane::inline engine {
class Button;
class Sprite;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::backend {

struct CrossPromoSchedule;

struct CrossPromoOverlayExposer {
  Ref<Button> Picture;
  // Starts hidden.
  Ref<Button> Close;
};

CrossPromoOverlayExposer BuildCrossPromoOverlay(presentation::Kit& kit, const CrossPromoSchedule& schedule,
                                                const Sprite& picture);

}  // namespace lorvane::backend
