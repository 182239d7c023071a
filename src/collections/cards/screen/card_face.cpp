/*
 * Builds a card from two stacked sides and lets the caller choose which one shows. All sizes
 * derive from the width, so a card keeps its proportions in a row as well as enlarged. SetCard
 * fills the front and ShowFront turns the card; neither calls the other, so the caller decides on
 * both. Two helpers add the backdrop for large cards and the name label.
 */
#include "collections/cards/screen/card_face.h"

#include "presentation/kit/plate.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

// As the frames are drawn.
constexpr Vec2 ArtSize{240, 320};
constexpr Vec2 PictureOffset{0, 24};
constexpr float PictureSide = 150;

constexpr Color Silhouette = look::Ink.WithAlpha(0.3f);
constexpr float SpotlightSide = 2200;
constexpr float NameHeightInLines = 2.3f;
constexpr float NameLineSpacing = 0.85f;
constexpr float SmallestNameSize = 22;

}  // namespace

CardFace::CardFace(const Box& parent, std::string name, float width)
    : Whole(parent.Stack(std::move(name)).Size(width, HeightFor(width))),
      Front(Whole.Stack("front").Cover().Hidden()),
      Back(Whole.Picture("collection/card_back").Named("reverse").Cover()) {
  // The picture's side and offset are given for a frame 240 wide. At width 120 the scale is 0.5,
  // which makes the picture 75 wide and its offset 12.
  const float scale = width / ArtSize.x;
  frame_ = Front.Slot("frame", width).Cover();
  picture_ = Front.Slot("picture", PictureSide * scale).Pin(anchor::Center, PictureOffset * scale);
}

float CardFace::HeightFor(float width) { return width * ArtSize.y / ArtSize.x; }

void CardFace::SetCard(const CollectibleItem& card, bool inColour) const {
  // The frame sprites are numbered from 1 and the slots from 0.
  frame_->SetSprite(Whole.SpriteAt(fmt::format("collection/frame_{}", SlotOf(card.Quality) + 1)));
  picture_->SetSprite(Whole.SpriteAt(card.Image)).SetColor(inColour ? look::White : Silhouette);
}

void CardFace::ShowFront(bool front) const {
  Front.Object().SetActive(front);
  Back->SetActive(!front);
}

PopupFrame CardTable(Kit& kit) {
  const PopupFrame popup = kit.Overlay();
  const Box cloth = popup.Screen().Stack("cloth").Cover(Insets::All(-look::Step));
  cloth.On(PlateStyle{.Face = look::TealLip, .Radius = 0}).Object().SetSiblingIndex(0);
  cloth.Picture("effects/glow", SpotlightSide).Tinted(look::Teal).Pin(anchor::Center);
  return popup;
}

// The height depends on the font size and not on the text: size 40 reserves 92. Longer names
// shrink, down to size 22.
LabelPiece AddCardName(const Box& parent, float width, float fontSize) {
  const LabelPiece name = parent.Paragraph("name").Sized(fontSize).Size(width, fontSize * NameHeightInLines);
  name->SetShrinkToFit(SmallestNameSize).SetLineSpacing(NameLineSpacing);
  return name;
}

}  // namespace lorvane::collections
