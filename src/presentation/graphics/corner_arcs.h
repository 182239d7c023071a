// Outlines of rounded rectangles with a fixed number of points, which can be joined into fading bands.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace lorvane::presentation {

// Clockwise from the top of the left side, `pointsPerArc` (at least 2) to a corner. The corners are quarter
// ellipses: `xRadii` are those of the left and right corners, `yRadii` those of the top and bottom ones.
std::vector<Vec2> CornerArcs(Rect rect, Vec2 xRadii, Vec2 yRadii, int pointsPerArc);

// Returns the index of the ring's first vertex.
int AddRing(Mesh& mesh, std::span<const Vec2> outline, Color color);
// Fills the band between two rings of `count` vertices.
void JoinRings(Mesh& mesh, int inner, int outer, int count);

}  // namespace lorvane::presentation
