// Buttons of every shape.
#include <algorithm>

#include "engine/text/localized_label.h"
#include "engine/ui/linear_layout.h"
#include "presentation/kit/button_look.h"
#include "presentation/kit/pieces.h"
#include "presentation/kit/plate.h"

namespace lorvane::presentation {
namespace {

constexpr Vec2 PillSize{620, 132};
constexpr Vec2 LargePillSize{640, 180};
constexpr Vec2 SmallPillSize{220, 100};
constexpr float PillPadding = 44;
constexpr float SmallPillPadding = 30;
constexpr float LargeCaptionSize = 76;
// The icon's side for each unit of the caption's font size: a caption of 76 gets an icon of 91.2.
constexpr float IconToCaption = 1.2f;

constexpr PlateStyle RoundStyle{look::Cream,    look::Teal,     look::PillRadius,
                                look::CreamLip, look::SmallLip, 10};
// As fractions of the diameter.
constexpr float RoundIconShare = 0.58f;
constexpr float RoundPictureShare = 0.66f;
constexpr Vec2 TagOffset{0, -2};

constexpr PlateStyle TileStyle{look::Cream, look::Ink, 44, look::CreamLip, look::ButtonLip, 14};
constexpr Vec2 TileSize{292, 232};
constexpr float TilePictureSize = 128;
constexpr float TileCaptionSize = 38;

// The button must have come from ButtonLook::AddButtonTo, which adds the look.
ButtonLook& LookOf(const PieceBase& button) { return *button.Object().Get<ButtonLook>(); }

// Small controls catch the pointer over a finger's breadth all the same.
void PadTouchArea(const PieceBase& button, Vec2 size) {
  // Half of what is lacking goes on either side: a button 20 short of TouchSize gains 10 at each
  // edge. The clamp at 0 keeps a larger button from losing part of its own area.
  const Vec2 margin = glm::max(Vec2{look::TouchSize} - size, 0.f) / 2.f;
  button.Object().Get<HitArea>()->SetRaycastMargin(Insets::Symmetric(margin.x, margin.y));
}

}  // namespace

// Turns this very box into the button, with no caption or icon recorded in its look. Calls that
// need a caption, such as Large, Small or WithIcon, are therefore not for it.
ButtonPiece Box::Tappable() const {
  const ButtonPiece button{*this, ButtonLook::AddButtonTo(Object())};
  return button.NeverGreyed();
}

ButtonPiece Box::Button(std::string name, Tone tone, const Wording& caption) const {
  const Box face = Row(std::move(name)).On(PlateStyle::Of(tone)).Gap(look::Step + look::Step / 2);
  const ButtonPiece button{face, ButtonLook::AddButtonTo(face.Object())};
  // Must come before Resized, which finds the caption through the look.
  LookOf(button).Caption = face.Line(caption).Named("caption");
  return button.Resized(PillSize, PillPadding, look::ButtonSize);
}

// The box is higher than it is wide by the lip, and the bottom padding takes up the same amount,
// which leaves a true circle with the picture in its middle. At a diameter of 100, an icon is 58
// wide and any other picture 66.
ButtonPiece Box::RoundButton(std::string name, std::string_view picture, float diameter) const {
  const Box face = Stack(std::move(name)).On(RoundStyle).Padding({.Bottom = look::SmallLip});
  const ButtonPiece button{face.Size(diameter, diameter + look::SmallLip),
                           ButtonLook::AddButtonTo(face.Object())};
  const float share = picture.starts_with("icons/") ? RoundIconShare : RoundPictureShare;
  LookOf(button).Icon = face.AddSymbol(picture, diameter * share);
  PadTouchArea(button, Vec2{diameter});
  return button;
}

ButtonPiece Box::TileButton(std::string name, std::string_view picture, const Wording& caption) const {
  const Box face = Column(std::move(name)).On(TileStyle).Gap(look::Step / 2).Size(TileSize.x, TileSize.y);
  face.Padding({look::Step, 0, look::Step, look::ButtonLip});
  const ButtonPiece button{face, ButtonLook::AddButtonTo(face.Object())};
  // A tile shows one of the home screen's pictures, which are the edition's own.
  LookOf(button).Icon = face.EditionPicture(picture, TilePictureSize).Named("icon");
  LookOf(button).Caption = face.Line(caption).Sized(TileCaptionSize).Named("caption");
  return button;
}

// Text that would be dark turns teal to look tappable; a box with another ink, such as white over
// a dark picture, keeps it. There is no plate here, so ButtonLook shrinks it when pressed and
// fades it when disabled.
ButtonPiece Box::LinkButton(std::string name, const Wording& caption) const {
  const Box face = Row(std::move(name)).Inked(ink_ == look::Ink ? look::Teal : ink_).Gap(look::Step);
  const ButtonPiece button{face, ButtonLook::AddButtonTo(face.Object())};
  LookOf(button).Caption = face.Line(caption).Named("caption");
  // Two gaps lower than TouchSize, so it takes less room in a column; PadTouchArea gives the
  // height back as one gap above and one below.
  const Vec2 size{SmallPillSize.x, look::TouchSize - 2 * look::Gap};
  face.Layout().SetPreferredAtLeast(size);
  PadTouchArea(button, size);
  return button;
}

// The icon is added after the caption and then moved to the front of the row. Its size follows the
// caption's present font size, and Resized keeps the two in step, so WithIcon and Large give the
// same result in either order.
ButtonPiece ButtonPiece::WithIcon(std::string_view address) const {
  const PicturePiece icon = face_.AddSymbol(address, Caption()->FontSize() * IconToCaption);
  icon.Object().SetSiblingIndex(0);
  LookOf(*this).Icon = icon;
  return *this;
}

ButtonPiece ButtonPiece::Large() const { return Resized(LargePillSize, PillPadding, LargeCaptionSize); }

ButtonPiece ButtonPiece::Small() const { return Resized(SmallPillSize, SmallPillPadding, look::BodySize); }

ButtonPiece ButtonPiece::Disabled() const {
  component_->SetInteractable(false);
  return *this;
}

ButtonPiece ButtonPiece::NeverGreyed() const {
  LookOf(*this).Greys = false;
  return *this;
}

LabelPiece ButtonPiece::Caption() const {
  const Ref<Label> caption = LookOf(*this).Caption;
  return {caption->Object(), caption};
}

PicturePiece ButtonPiece::Icon() const {
  const Ref<Image> icon = LookOf(*this).Icon;
  return {icon->Object(), icon, face_};
}

// A caption with a LocalizedLabel counts as filled even while its text is empty, since the
// translation may come later. The price copies the caption's font size once and Resized does not
// touch it, so call Large or Small first.
LabelPiece ButtonPiece::AddPrice(const Wording& wording) const {
  // A button that is all price has no use for the gap after its empty caption.
  if (!Caption().Object().Get<LocalizedLabel>() && Caption()->Text().empty()) Caption().Hidden();
  return face_.Quantity(wording, Box::CoinPicture).Sized(Caption()->FontSize());
}

LabelPiece ButtonPiece::AddTag(const Wording& wording) const {
  const Box pill = face_.Pill(Surface::Highlight, wording.Name).Straddle(anchor::Bottom, TagOffset);
  // Widens the pill to at least the button's width as it is at this moment, and keeps the minimum
  // height that Pill has set.
  pill.Layout().SetPreferredAtLeast({Object().Size().x, pill.Layout().PreferredAtLeast().y});
  // The piece pairs the pill's object with the inner label: hiding or moving it affects the whole
  // tag, while setting text reaches the label.
  return {pill.Object(), pill.Line(wording).Sized(look::CaptionSize).Named("value")};
}

LabelPiece ButtonPiece::AddPriceTag(const Wording& wording) const {
  return face_.PriceTag(wording).Straddle(anchor::Bottom, TagOffset);
}

// Replaces the padding, height, minimum size, font size and touch area together, so the last of
// Large and Small wins. The width goes in as a minimum, the height as a fixed value. The caption
// must be set in the look by now; an icon may be missing.
ButtonPiece ButtonPiece::Resized(Vec2 size, float sidePadding, float fontSize) const {
  face_.Padding({sidePadding, 0, sidePadding, look::ButtonLip}).Height(size.y);
  face_.Layout().SetPreferredAtLeast(size);
  Caption().Sized(fontSize);
  if (LookOf(*this).Icon) Icon().Size(fontSize * IconToCaption);
  PadTouchArea(*this, size);
  return *this;
}

}  // namespace lorvane::presentation
