// A line through a row of points, with round ends and joints.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace lorvane::inline engine {

class Line final : public Graphic {
 public:
  explicit Line(float width) : width_(width) {}

  // In the object's own space.
  std::span<const Vec2> Points() const { return points_; }
  Line& SetPoints(std::span<const Vec2> points);
  Line& SetWidth(float width);
  // Draws dots this far apart in place of a solid line; 0 is solid.
  Line& SetDotSpacing(float spacing);

 private:
  void BuildMesh(Mesh& mesh) override;
  void AddDots(Mesh& mesh) const;

  std::vector<Vec2> points_;
  float width_;
  float dotSpacing_ = 0;
};

}  // namespace lorvane::inline engine
