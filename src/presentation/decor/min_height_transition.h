// Eases a layout element's minimum height, so that a panel unfolds and its neighbours make room.
#pragma once

#include "engine/animation/tween.h"

namespace lorvane::inline engine {
class LayoutElement;
}

namespace lorvane::presentation {

// Starts from the present minimum height.
Tween MinHeightTransition(LayoutElement& element, float minHeight, Seconds duration,
                          Ease ease = Ease::Smooth);

}  // namespace lorvane::presentation
