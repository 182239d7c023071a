// A box's own looks, and the boxes inside it.
#include "presentation/kit/box.h"

#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"
#include "presentation/kit/pieces.h"
#include "presentation/kit/plate.h"
#include "presentation/layout/dynamic_layout_group.h"

namespace lorvane::presentation {
namespace {

constexpr float CardPadding = 3 * look::Step;
constexpr float PillHeight = 56;
constexpr float PillPadding = 22;
constexpr float ClusterGapFraction = 0.1f;
constexpr float TilesGapFraction = 0.08f;
constexpr float DividerThickness = 4;
constexpr PlateStyle BubbleStyle{.Face = look::White, .ShadowSize = 18};
constexpr PlateStyle TailStyle{.Face = look::White, .Radius = 8};
constexpr float TailSide = 44;
constexpr float TailTurn = 45;

}  // namespace

// With no slash in the entry, rfind gives npos and adding 1 wraps it to 0, so the whole entry
// becomes the name; "shop/buy" gives "buy". Name must stay declared before Text: members are built
// in that order, and the entry has to be read before the text is moved away.
Wording::Wording(LocalizedString text)
    : Name(text.Entry().substr(text.Entry().rfind('/') + 1)), Text(std::move(text)) {}

Box Box::Gap(float gap) const {
  Layout().SetSpacing(Vec2{gap});
  return *this;
}

Box Box::Padding(Insets padding) const {
  Layout().SetPadding(padding);
  return *this;
}

Box Box::Align(Vec2 alignment) const {
  Layout().SetAlignment(alignment);
  return *this;
}

Box Box::On(Surface surface) const { return On(PlateStyle::Of(surface)); }

Box Box::On(Surface surface, float radius) const {
  PlateStyle style = PlateStyle::Of(surface);
  style.Radius = radius;
  return On(style);
}

// A second call restyles the plate that is there instead of adding another. The new ink is carried
// by the returned box, not by this one, so go on building from the result; pieces added through
// the old handle keep the old ink.
Box Box::On(const PlateStyle& style) const {
  if (const Ref<Plate> plate = Object().Get<Plate>()) {
    plate->SetStyle(style);
  } else {
    Object().Add<Plate>(style);
  }
  return Inked(style.Ink);
}

// Call it after On, which is what puts the plate there.
Control<Plate> Box::Backing() const { return {Object(), Object().Get<Plate>()}; }

Box Box::Column(std::string name) const { return Child(std::move(name)).AsLine(Axis::Vertical); }

Box Box::Row(std::string name) const { return Child(std::move(name)).AsLine(Axis::Horizontal); }

Box Box::Grid(int columns, std::string name) const {
  const Box grid = Child(std::move(name));
  grid.Object().Add<GridLayout>(columns);
  return grid.Gap(look::Gap);
}

Box Box::Stack(std::string name) const { return Child(std::move(name)).AsStack(); }

// The spacing is set as a fraction in the group's own style, not through Gap, which takes a
// length.
Box Box::Cluster(float height, std::string name) const {
  const Box cluster = Child(std::move(name)).Height(height).FillWidth();
  cluster.Object().Add<DynamicLayoutGroup>().SetStyle({.SpacingFraction = Vec2{ClusterGapFraction}});
  return cluster;
}

Box Box::Tiles(Vec2 area, std::string name) const {
  const Box tiles = Child(std::move(name)).Size(area.x, area.y);
  tiles.Object().Add<SimpleDynamicLayoutGroup>().SetStyle({.SpacingFraction = Vec2{TilesGapFraction}});
  return tiles;
}

// The bottom padding is larger by the lip's depth, so that the content stays centred on the face
// above the lip.
Box Box::Card(std::string name) const {
  return Column(std::move(name))
      .On(Surface::Card)
      .Padding({CardPadding, CardPadding, CardPadding, CardPadding + look::CardLip})
      .FillWidth();
}

Box Box::Panel(std::string name) const {
  return Column(std::move(name)).On(Surface::Sand).Padding(look::Gap).FillWidth();
}

Box Box::ListRow(std::string name) const { return Child(std::move(name)).AsListRow(); }

// The minimum of 56 holds for the width too, so a pill around a single digit is no narrower than
// it is high.
Box Box::Pill(Surface surface, std::string name) const {
  const Box pill = Row(std::move(name)).On(surface, look::PillRadius).Gap(look::Step);
  pill.Layout().SetPreferredAtLeast(Vec2{PillHeight});
  return pill.Padding(Insets::Symmetric(PillPadding, 0));
}

// The tail is a square of side 44 turned by 45 degrees, about 62 from corner to corner. It has the
// bubble's own white, so the two merge where they overlap and just the point stands out.
Box Box::SpeechBubble(Vec2 tail, std::string name) const {
  const Box bubble = Column(std::move(name)).On(BubbleStyle).Gap(look::Step);
  bubble.Child("tail").On(TailStyle).Size(TailSide).Straddle(tail).Object().SetRotation(TailTurn);
  return bubble.Padding(Insets::Symmetric(CardPadding, look::Gap + look::Step / 2));
}

void Box::Space(float length) const { Child("space").Size(length); }

void Box::Spring() const { Child("spring").Grow(); }

void Box::Divider() const { Child("divider").On(Surface::Sand).Height(DividerThickness).FillWidth(); }

// The layout has to be added first, because Gap looks it up on the object.
Box Box::AsLine(Axis direction) const {
  Object().Add<LinearLayout>(direction);
  return Gap(look::Gap);
}

Box Box::AsStack() const {
  Object().Add<StackLayout>();
  return *this;
}

Box Box::AsListRow() const {
  return AsLine(Axis::Horizontal)
      .On(Surface::Sand)
      .Padding(Insets::Symmetric(look::Gap + look::Step / 2, 0))
      .Align(anchor::Left)
      .Height(look::RowHeight)
      .FillWidth();
}

// Gap, Padding and Align all come through here, so they need a box that already has a layout. A
// plain Child has none until AsLine, AsStack or a builder such as Grid adds it.
LayoutGroup& Box::Layout() const { return *Object().Get<LayoutGroup>(); }

}  // namespace lorvane::presentation
