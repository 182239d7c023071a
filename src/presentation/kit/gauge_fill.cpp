#include "presentation/kit/gauge_fill.h"

#include <algorithm>

#include "presentation/kit/look.h"

namespace lorvane::presentation {
namespace {

// Multiplied by the bar's colour.
constexpr Gradient Shading{Color::White(), Color::Hex(0xF4E8E0)};

}  // namespace

void GaugeFill::BuildMesh(Mesh& mesh) {
  if (ActiveSprite()) return FilledSlicedImage::BuildMesh(mesh);

  Rect bar = Object().LocalRect();
  bar.Max.x = bar.At({FillAmount(), 0}).x;
  // Shorter than it is high, it is a growing dot, which stays inside the track's round end.
  const float excess = std::max(bar.Height() - bar.Width(), 0.f);
  mesh.AddRoundedRect(bar.Inset(Insets::Symmetric(0, excess / 2)), look::PillRadius, Shading);
}

}  // namespace lorvane::presentation
