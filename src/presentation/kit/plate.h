// The shape under every card, row and button: a rounded face, on a lip, over a soft shadow.
#pragma once

#include "engine/ui/graphic.h"
#include "presentation/kit/look.h"

namespace lorvane::presentation {

struct PlateStyle {
  Color Face;
  // For what is written on it.
  Color Ink = look::Ink;
  float Radius = look::RowRadius;
  Color Lip = Color::Clear();
  // Taken from the bottom of the rectangle.
  float LipDepth = 0;
  float ShadowSize = 0;
  bool Gloss = false;

  static PlateStyle Of(Surface surface);
  static PlateStyle Of(Tone tone);
  bool operator==(const PlateStyle&) const = default;
};

class Plate final : public Graphic {
 public:
  explicit Plate(const PlateStyle& style) : style_(style) {}

  const PlateStyle& Style() const { return style_; }
  Plate& SetStyle(const PlateStyle& style);
  // Another surface's colours on the same shape.
  Plate& Recolor(Surface surface);
  // How far the face is pushed down into the lip.
  Plate& SetSink(float depth);
  Plate& SetGreyed(bool greyed);

 private:
  void BuildMesh(Mesh& mesh) override;

  PlateStyle style_;
  float sink_ = 0;
  bool greyed_ = false;
};

}  // namespace lorvane::presentation
