// The curved way that a flying icon takes.
#pragma once

#include "engine/render/geometry.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::presentation {

// A dispersion of 1 draws anywhere in the box that the two points span, 0 gives its centre, more widens it.
Vec2 RandomMidPoint(Vec2 from, Vec2 to, float dispersion, Random& random);

// Leaves quickly towards `mid` and gathers speed again into `end`.
Vec2 FlightPoint(Vec2 start, Vec2 mid, Vec2 end, float progress);

// Never beyond either end.
Vec2 PointBetween(Vec2 from, Vec2 to, float share);

}  // namespace lorvane::presentation
