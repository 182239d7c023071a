// One point of a help popup.
#pragma once

#include "presentation/kit/box.h"

namespace lorvane::presentation {

// Adds a picture and its explanation, side by side on sand.
void AddTip(const Box& body, std::string_view picture, const Wording& text);

}  // namespace lorvane::presentation
