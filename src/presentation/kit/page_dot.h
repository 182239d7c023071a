// One of the dots that tell which page is on show.
#pragma once

#include "presentation/kit/pieces.h"

namespace lorvane::presentation {

// Adds it to the row as "dot<page>". The dot of the page on show is the one that cannot be pressed.
ButtonPiece AddPageDot(const Box& dots, int page, float diameter, Vec2 cellSize);

}  // namespace lorvane::presentation
