// The meshes of a picture that is nine-sliced, tiled or shown in part.
#pragma once

#include <string_view>

#include "engine/render/mesh.h"
#include "engine/scene/layout.h"

namespace lorvane::presentation {

// The part that shows: a fraction of the length along an axis.
struct FillCut {
  Axis Direction = Axis::Horizontal;
  // From the right or the top.
  bool Reversed = false;
  float Amount = 1;
};

struct SlicedPicture {
  Sprite Picture;
  Rect Area;
  // Borders and tiles are drawn this many times smaller than in the picture.
  float Density = 1;
  bool FillCenter = true;
};

// The whole picture over the area, cut off at the fill's tip.
void AddFilled(Mesh& mesh, const Sprite& sprite, Rect area, FillCut cut);
// Borders keep their size and are cut off at the tip, while the middle is squeezed.
void AddFilledSliced(Mesh& mesh, const SlicedPicture& picture, FillCut cut);
// `owner` names the image if it would take too many tiles.
void AddTiled(Mesh& mesh, const SlicedPicture& picture, std::string_view owner);

// Where a point of the area lies in the picture, as fractions from its bottom left.
Vec2 SlicedUvAt(const SlicedPicture& picture, Vec2 point, bool tiled);

}  // namespace lorvane::presentation
