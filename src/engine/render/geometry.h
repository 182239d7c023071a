// Points, rectangles and 2D transforms. Everywhere in the engine y points up.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace lorvane::inline engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

struct Insets {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
  static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
  constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  bool operator==(const Insets&) const = default;
};

struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  static constexpr Rect Unit() { return {{0, 0}, {1, 1}}; }

  Vec2 Size() const { return Max - Min; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  Vec2 Center() const { return (Min + Max) / 2.f; }
  // The point at the given fractions of the width and height, from the bottom left.
  Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
  bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  Rect Inset(Insets by) const { return {Min + Vec2{by.Left, by.Bottom}, Max - Vec2{by.Right, by.Top}}; }
  Rect Inset(float by) const { return Inset(Insets::All(by)); }
  Rect Moved(Vec2 by) const { return {Min + by, Max + by}; }
  Rect Intersection(Rect other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  bool operator==(const Rect&) const = default;
};

// Maps a point p to X * p.x + Y * p.y + Origin.
struct Affine {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{0};

  // Scales, then turns counter-clockwise, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + Origin; }
  Vec2 ApplyToVector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.X), ApplyToVector(inner.Y), Apply(inner.Origin)};
  }
  float Determinant() const { return X.x * Y.y - X.y * Y.x; }
  // A transform that flattens everything has no inverse: the result then maps every point to zero.
  Affine Inverse() const;
  // The upright rectangle around the mapped one.
  Rect Bounds(Rect rect) const;
  bool operator==(const Affine&) const = default;
};

}  // namespace lorvane::inline engine
