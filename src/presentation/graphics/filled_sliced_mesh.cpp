/*
 * Builds the quads of stretched, sliced, tiled and partly filled pictures by treating each axis on
 * its own. An axis becomes a list of strips, each pairing a stretch of the area with a stretch of
 * the picture. Slice makes a border, a middle and a border, Tile repeats the middle, and Cut
 * shortens strips at the fill's tip. AddCells then crosses columns with rows, after the sprite has
 * been selected on the mesh. SlicedUvAt reuses Slice to look up a single point.
 */
#include "presentation/graphics/filled_sliced_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace lorvane::presentation {
namespace {

constexpr float LeastVisibleFill = 0.001f;
constexpr double MostQuads = 16250;

// A stretch of one axis, and the stretch of the picture that it shows.
struct Strip {
  float From = 0, To = 0;
  float UvFrom = 0, UvTo = 1;
  bool Middle = false;

  float Length() const { return To - From; }
  float UvAt(float position) const {
    // A strip of no length answers with UvFrom instead of dividing by zero.
    return std::lerp(UvFrom, UvTo, Length() > 0 ? (position - From) / Length() : 0);
  }
};

using Strips = std::vector<Strip>;

Strips Slice(const SlicedPicture& picture, Axis axis) {
  const Insets slice = picture.Picture.Slice();
  const Vec2 borders =
      axis == Axis::Horizontal ? Vec2{slice.Left, slice.Right} : Vec2{slice.Bottom, slice.Top};
  const Vec2 uv = borders / std::max(Along(picture.Picture.Size(), axis), 1.f);
  const float from = Along(picture.Area.Min, axis);
  const float to = Along(picture.Area.Max, axis);

  Vec2 drawn = borders / picture.Density;
  // Borders that do not fit shrink together: 30 and 30 in an area of 40 become 20 and 20, leaving
  // no middle. Their picture stretches were fixed above, so the corners are scaled down, not
  // cropped.
  if (const float both = drawn[0] + drawn[1]; both > to - from && both > 0) drawn *= (to - from) / both;
  return {{from, from + drawn[0], 0, uv[0]},
          {from + drawn[0], to - drawn[1], uv[0], 1 - uv[1], true},
          {to - drawn[1], to, 1 - uv[1], 1}};
}

void Cut(Strips& strips, FillCut cut) {
  // For an area of 0 to 100 with borders of 20, an amount of 0.5 puts the tip at 50: the middle
  // becomes 20 to 50 and the far border shrinks to nothing. An amount of 0.1 leaves half of the
  // near border.
  const float tip =
      std::lerp(strips.front().From, strips.back().To, cut.Reversed ? 1 - cut.Amount : cut.Amount);
  for (Strip& strip : strips) {
    // Rounding could leave a strip's end just before its start, and std::clamp needs ordered
    // bounds.
    const float edge = std::clamp(tip, strip.From, std::max(strip.From, strip.To));
    // UvAt depends on the strip's ends, so it must be read before the edge is moved. The middle
    // keeps its full picture stretch and is therefore squeezed.
    if (!strip.Middle) (cut.Reversed ? strip.UvFrom : strip.UvTo) = strip.UvAt(edge);
    (cut.Reversed ? strip.From : strip.To) = edge;
  }
}

float TileLength(const SlicedPicture& picture, const Strip& middle, Axis axis) {
  const float tile = (middle.UvTo - middle.UvFrom) * Along(picture.Picture.Size(), axis) / picture.Density;
  // Without a usable tile size, one tile spans the whole middle.
  return tile > 0 ? tile : middle.Length();
}

// Repeats the middle strip; its last tile is cut short.
Strips Tile(const Strips& sliced, float tile) {
  const Strip& middle = sliced[1];
  Strips strips{sliced.front()};
  // A middle of 100 with tiles of 30 takes 4 tiles, the last being 10 long and showing a third of
  // the stretch.
  const int count = tile > 0 ? static_cast<int>(std::ceil(middle.Length() / tile)) : 0;
  for (int i = 0; i < count; ++i) {
    const float from = middle.From + static_cast<float>(i) * tile;
    const float to = std::min(from + tile, middle.To);
    strips.push_back(
        {from, to, middle.UvFrom, std::lerp(middle.UvFrom, middle.UvTo, (to - from) / tile), true});
  }
  strips.push_back(sliced.back());
  return strips;
}

double QuadCount(Vec2 tiles, bool center, bool bordered) {
  const double across = std::ceil(tiles.x), up = std::ceil(tiles.y);
  // For 3.3 by 2 tiles, 4 * 2 = 8 quads fill the centre and 2 * (4 + 2 + 2) = 16 form the edges
  // and four corners.
  return (center ? across * up : 0) + (bordered ? 2 * (across + up + 2) : 0);
}

void AddCells(Mesh& mesh, const Strips& columns, const Strips& rows, bool fillCenter) {
  for (const Strip& column : columns) {
    for (const Strip& row : rows) {
      const Rect cell{{column.From, row.From}, {column.To, row.To}};
      // Strips that were cut away or squeezed to nothing end here, so callers need not remove
      // them.
      if (cell.IsEmpty() || (column.Middle && row.Middle && !fillCenter)) continue;
      mesh.AddQuad(cell, Color::White(), {{column.UvFrom, row.UvFrom}, {column.UvTo, row.UvTo}});
    }
  }
}

void AddCut(Mesh& mesh, Strips columns, Strips rows, FillCut cut, bool fillCenter) {
  Cut(cut.Direction == Axis::Horizontal ? columns : rows, cut);
  AddCells(mesh, columns, rows, fillCenter);
}

}  // namespace

void AddFilled(Mesh& mesh, const Sprite& sprite, Rect area, FillCut cut) {
  if (cut.Amount < LeastVisibleFill) return;
  const Vec2 scale = area.Size() / glm::max(sprite.Size(), 1.f);
  mesh.UseSprite(sprite, std::max(scale.x, scale.y));
  // The single strips are not marked as middle, so Cut crops the picture instead of squeezing it.
  AddCut(mesh, {{area.Min.x, area.Max.x}}, {{area.Min.y, area.Max.y}}, cut, true);
}

void AddFilledSliced(Mesh& mesh, const SlicedPicture& picture, FillCut cut) {
  mesh.UseSprite(picture.Picture, 1 / picture.Density);
  AddCut(mesh, Slice(picture, Axis::Horizontal), Slice(picture, Axis::Vertical), cut, picture.FillCenter);
}

void AddTiled(Mesh& mesh, const SlicedPicture& picture, std::string_view owner) {
  const Strips columns = Slice(picture, Axis::Horizontal);
  const Strips rows = Slice(picture, Axis::Vertical);
  const Vec2 inner{columns[1].Length(), rows[1].Length()};
  Vec2 tile{TileLength(picture, columns[1], Axis::Horizontal), TileLength(picture, rows[1], Axis::Vertical)};

  const bool bordered = picture.Picture.Slice() != Insets{};
  const auto tooMany = [&] { return QuadCount(inner / tile, picture.FillCenter, bordered) > MostQuads; };
  if (tooMany()) log::Error("Too many sprite tiles on Image \"{}\". The tile size will be increased.", owner);
  // Both axes grow by the same factor, so tiles keep their proportions while their number falls to
  // the limit.
  constexpr float Growth = 1.05f;
  while (tooMany()) tile *= Growth;

  mesh.UseSprite(picture.Picture, 1 / picture.Density);
  AddCells(mesh, Tile(columns, tile.x), Tile(rows, tile.y), picture.FillCenter);
}

Vec2 SlicedUvAt(const SlicedPicture& picture, Vec2 point, bool tiled) {
  const auto along = [&](Axis axis) {
    const Strips strips = Slice(picture, axis);
    const Strip& middle = strips[1];
    const float position = Along(point, axis);
    if (position <= middle.From) return strips.front().UvAt(position);
    if (position >= middle.To) return strips.back().UvAt(position);
    if (!tiled) return middle.UvAt(position);
    const float tile = TileLength(picture, middle, axis);
    // The point lies strictly inside the middle here, so the tile length is above zero. At 70 into
    // the middle, tiles of 30 leave 10, a third of the way through the tile.
    return std::lerp(middle.UvFrom, middle.UvTo, std::fmod(position - middle.From, tile) / tile);
  };
  return {along(Axis::Horizontal), along(Axis::Vertical)};
}

}  // namespace lorvane::presentation
