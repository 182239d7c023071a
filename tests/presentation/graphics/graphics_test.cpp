/*
 * Checks the geometry that the custom graphics generate. Tests change a setting, read the current
 * mesh, and reduce it to a bounding box or a number of quads, which can be worked out by hand from
 * the sizes in the fixture. The remaining tests cover pointer hits against the sprite's alpha and
 * the component that drives a bar's fill from a range of values.
 */
#include "presentation/graphics/filled_sliced_progress.h"
#include "presentation/graphics/polygon_round_corner_with_shadows.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

using Type = FilledSlicedImage::Type;

// Gives the box around one two-dimensional field of the vertices, positions by default or texture
// coordinates on request. The box starts inside out, so the first vertex sets both corners; an
// empty mesh leaves it inverted.
Rect BoundsOf(std::span<const Vertex> vertices, Vec2 Vertex::* field = &Vertex::Position) {
  Rect bounds{Vec2{1e9f}, Vec2{-1e9f}};
  for (const Vertex& vertex : vertices)
    bounds = {glm::min(bounds.Min, vertex.*field), glm::max(bounds.Max, vertex.*field)};
  return bounds;
}

class MeshGraphics : public StageTest {
 protected:
  // 100 square, with borders of 20; only its right half is opaque.
  static Sprite Framed() {
    Bitmap pixels({100, 100});
    for (int y = 0; y < 100; ++y) {
      for (int x = 50; x < 100; ++x) pixels.At(x, y).A = 255;
    }
    return Sprite::FromBitmap(pixels, {100, 100}, Insets::All(20));
  }
  std::size_t Quads() { return image_.CurrentMesh().Vertices().size() / 4; }

  // With the pivot at the bottom left, mesh positions run from (0, 0) to (400, 100), so a fill
  // amount times 400 is directly an x position. It must be declared before the image, which is
  // added to it.
  SceneObject& bar_ = Root().AddChild("bar").SetPivot(anchor::BottomLeft).SetSize({400, 100});
  FilledSlicedImage& image_ = bar_.Add<FilledSlicedImage>(Framed(), Type::FilledSliced);
};

TEST_F(MeshGraphics, AFilledSlicedBarCutsItsEndsAndSqueezesItsMiddle) {
  using Origin = FilledSlicedImage::OriginHorizontal;
  // The borders take 20 units at each end, or 0.2 of the texture. An amount of 0.025 covers 10
  // units, half the left border, so U stops at 0.1: ends are cut. At 0.5 the middle is shortened
  // but shows its whole texture, up to 0.8. Each column has three quads, and 1.5 is treated as 1.
  const struct {
    Origin From;
    float Amount;
    std::size_t Quads;
    Vec2 X, U;
  } cases[] = {
      {Origin::Left, 0.025f, 3, {0, 10}, {0, 0.1f}},   {Origin::Left, 0.5f, 6, {0, 200}, {0, 0.8f}},
      {Origin::Left, 0.975f, 9, {0, 390}, {0, 0.9f}},  {Origin::Left, 1.5f, 9, {0, 400}, {0, 1}},
      {Origin::Right, 0.5f, 6, {200, 400}, {0.2f, 1}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Amount);
    const auto vertices = image_.SetFillOrigin(each.From).SetFillAmount(each.Amount).CurrentMesh().Vertices();
    const Rect area = BoundsOf(vertices), uv = BoundsOf(vertices, &Vertex::Uv);
    EXPECT_EQ(Quads(), each.Quads);
    EXPECT_LT(glm::distance(Vec2(area.Min.x, area.Max.x), each.X), 1e-3f);
    EXPECT_LT(glm::distance(Vec2(uv.Min.x, uv.Max.x), each.U), 1e-3f);
  }

  // The amount is still 0.5 from the last case, so the lower half of the 100 high bar remains.
  image_.SetFillMethod(FilledSlicedImage::FillMethod::Vertical);
  EXPECT_EQ(BoundsOf(image_.CurrentMesh().Vertices()), (Rect{{0, 0}, {400, 50}}));
}

TEST_F(MeshGraphics, TheOtherTypesKeepProportionsAndBoundTheirTiles) {
  image_.SetType(Type::Simple).SetPreserveAspect(true);
  EXPECT_EQ(BoundsOf(image_.CurrentMesh().Vertices()), (Rect{{0, 0}, {100, 100}}));
  // So small an amount, 0.2 of 400 units, must give no quads at all rather than slivers.
  image_.SetType(Type::Filled).SetFillAmount(0.0005f);
  EXPECT_EQ(Quads(), 0u);
  image_.SetType(Type::Sliced).SetFillCenter(false);
  EXPECT_EQ(Quads(), 8u);

  bar_.SetSize({190, 90});
  image_.SetType(Type::Tiled).SetFillCenter(true);
  // Without the borders the area is 150 by 50 and the repeated centre is 60 square. That needs 3
  // columns and 1 row, and the borders add 2 to each.
  EXPECT_EQ(Quads(), 5u * 3u);
  // At this size 60 unit tiles would need about 1500 columns and as many rows. The mesh must stay
  // within 16,250 quads, which is 65,000 vertices, and log one message.
  bar_.SetSize({90'000, 90'000});
  EXPECT_LE(Quads(), 16'250u);
  EXPECT_THAT(Log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Too many sprite tiles on Image \"bar\"")));
}

TEST_F(MeshGraphics, ThePointerPassesThroughClearPartsAboveAThreshold) {
  image_.SetAlphaHitTestMinimumThreshold(0.5f).SetRaycastTarget();
  // The sprite turns opaque at half its width. Points at 150 and 250 of 400 fall on either side of
  // that edge, whether the sprite is stretched evenly or by its slices.
  EXPECT_FALSE(image_.CatchesPointer({150, 50}));
  EXPECT_TRUE(image_.CatchesPointer({250, 50}));
}

TEST_F(MeshGraphics, ProgressMovesBetweenTwoFillsEvenInAnEmptyRange) {
  auto& progress = bar_.Add<FilledSlicedProgress>(image_);
  // In the range 10 to 20, the values 13 and 15 are fills of 0.3 and 0.5, so half the progress
  // gives 0.4.
  progress.SetValues(13, 15, 10, 20);
  EXPECT_FLOAT_EQ(image_.FillAmount(), 0.3f);
  progress.SetProgress(0.5f);
  EXPECT_FLOAT_EQ(image_.FillAmount(), 0.4f);
  // A range without width cannot be divided by. The value below it counts as empty and the value
  // at its end as full, and new values start again from the first fill.
  progress.SetValues(4, 5, 5, 5);
  EXPECT_EQ(image_.FillAmount(), 0);
  progress.SetProgress(1);
  EXPECT_EQ(image_.FillAmount(), 1);
}

TEST_F(MeshGraphics, ARoundedPolygonHasItsFillInsideItsShadow) {
  using Polygon = PolygonRoundCornerWithShadows;
  const Color red = Color::Hex(0xFF0000), blue = Color::Hex(0x0000FF);
  auto& polygon =
      Root().AddChild("disc").Add<Polygon>(Polygon::Shape{.RoundEdges = 1, .SizeShadow = {0.2f, 0, 0.4f, 1}});
  polygon.SetColors(red, blue, Color::Black(), Color::Clear());

  const auto vertices = polygon.CurrentMesh().Vertices();
  // One vertex and three sets of 32, of which the first set lies on the edge of the fill.
  ASSERT_EQ(vertices.size(), 97u);
  EXPECT_EQ(polygon.CurrentMesh().Indices().size(), 96u * 3);
  for (const Vertex& vertex : vertices.subspan(1, 32)) {
    EXPECT_NEAR(glm::length(vertex.Position), 50, 1e-3);
    // Red fades in from bottom to top: at y = 25 its share is 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(vertex.Tint.R, 0.5f + vertex.Position.y / 100, 1e-3);
  }
  const Rect shadow = BoundsOf(vertices);
  // Each shadow size is a share of the radius of 50, in the order left, top, right, bottom: 0.2
  // reaches 10 further left, 0.4 reaches 20 further right, and 1 reaches 50 further down.
  EXPECT_LT(glm::distance(shadow.Min, Vec2(-60, -100)) + glm::distance(shadow.Max, Vec2(70, 50)), 1e-3f);

  polygon.SetColors(red, red, Color::Black(), Color::Clear());
  polygon.SetColor(blue);
  polygon.SetShape({.CornerVertexCount = 0});
  // The single colour replaces the pair of reds; multiplying red by blue would have given black.
  EXPECT_EQ(polygon.CurrentMesh().Vertices()[1].Tint, blue);
}

}  // namespace
}  // namespace lorvane::presentation
