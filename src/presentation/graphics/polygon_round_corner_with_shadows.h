// A rounded rectangle with a vertical gradient, inside a band of shadow. It needs no picture.
#pragma once

#include <array>

#include "engine/ui/graphic.h"

namespace lorvane::presentation {

class PolygonRoundCornerWithShadows final : public Graphic, public ILayoutElement {
 public:
  struct Shape {
    // The corner radius, as a fraction of the smaller half-size.
    float RoundEdges = 0.5f;
    int CornerVertexCount = 8;
    // How far the shadow reaches beyond each side, as a fraction of the half-size.
    Insets SizeShadow;

    bool operator==(const Shape&) const = default;
  };

  PolygonRoundCornerWithShadows() = default;
  explicit PolygonRoundCornerWithShadows(const Shape& shape) : shape_(shape) {}

  void SetShape(const Shape& shape) { Change(shape_, shape); }
  // With the same colour up and down, the fill takes the graphic's own colour.
  void SetColors(Color up, Color down, Color shadowColorInner, Color shadowColorOuter);
  Graphic& SetColor(Color color) override;
  // The graphic's colour is in the fill only, never in the shadow.
  Color Tint() const override { return Color::White(); }

  void SetLayoutSize(Axis axis, LayoutSize size);
  void SetLayoutPriority(int priority);
  LayoutSize Measure(Axis axis) override { return layoutSizes_[static_cast<std::size_t>(axis)]; }
  int LayoutPriority() const override { return layoutPriority_; }

 private:
  void BuildMesh(Mesh& mesh) override;
  Gradient Fill() const;

  Shape shape_;
  Gradient fill_ = Color::Clear();
  Color shadowColorInner_ = Color::Clear();
  Color shadowColorOuter_ = Color::Clear();
  std::array<LayoutSize, 2> layoutSizes_{{{0, 0, 0}, {0, 0, 0}}};
  int layoutPriority_ = 0;
};

}  // namespace lorvane::presentation
