// Text, and the small pieces that carry a figure.
#include <algorithm>

#include "engine/scene/canvas_group.h"
#include "engine/text/localized_label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout.h"
#include "presentation/controls/remaining_count_exposer.h"
#include "presentation/kit/in_front.h"
#include "presentation/kit/pieces.h"
#include "presentation/kit/plate.h"
#include "presentation/theme/thematized_behaviours.h"

namespace lorvane::presentation {
namespace {

// A share of the font size: a label of 64 gets an outline of 4.8.
constexpr float OutlineShare = 0.075f;
constexpr float StrikeThickness = 5;
constexpr float StrikeTurn = 8;

constexpr PlateStyle RibbonStyle{look::Teal,    look::White,     look::PillRadius,
                                 look::TealLip, look::ButtonLip, 12};
constexpr Vec2 RibbonSize{640, 138};
constexpr float RibbonPadding = 48;
// Keeps a long title clear of the close button.
constexpr float RibbonMargin = 96;

constexpr float TagIconSize = 40;
constexpr float CounterHeight = 92;
constexpr float CounterIconSize = 80;
constexpr float BubbleSize = 56;
constexpr Vec2 BubbleOffset{-16, -14};
constexpr float NoteIconSize = 128;
constexpr float NoteMargin = 72;

}  // namespace

// Dark ink means the box lies on a light surface, where the accent reads well; on any other
// surface the heading keeps the box's own ink.
LabelPiece Box::Heading(const Wording& wording) const {
  const LabelPiece heading = AddLabel(wording, look::ButtonSize, true);
  // The game's accent, which is the theme's to choose.
  return ink_ == look::Ink ? heading.FromTheme(ThemeColor::Teal) : heading.Tinted(ink_);
}

LabelPiece Box::Paragraph(const Wording& wording) const { return AddLabel(wording, look::BodySize, true); }

// Softened only on light surfaces. Where the box has another ink, the caption keeps it, since the
// soft ink is nearly as dark as the default one.
LabelPiece Box::Caption(const Wording& wording) const {
  return AddLabel(wording, look::CaptionSize, true).Tinted(ink_ == look::Ink ? look::SoftInk : ink_);
}

LabelPiece Box::Title(const Wording& wording) const { return AddLabel(wording, look::TitleSize, false); }

LabelPiece Box::Line(const Wording& wording) const { return AddLabel(wording, look::BodySize, false); }

LabelPiece Box::Amount(const Wording& wording) const {
  return AddLabel(wording, look::AmountSize, false).Tinted(ink_ == look::Ink ? look::PlayLip : look::Gold);
}

// The holder is a strip along the parent's top edge, kept 96 clear at both sides, and the band
// inside it carries the title. The piece returned has the holder as its object and the title as
// its label, so moving or hiding it takes the whole ribbon along.
LabelPiece Box::Ribbon(const Wording& wording) const {
  const Box holder = Stack("ribbon").Cover();
  holder.Object().StretchAlong(Axis::Horizontal, 1, RibbonSize.y, Insets::Symmetric(RibbonMargin, 0));
  holder.Object().SetPivot(anchor::Center).Add<InFront>();
  // The last inset equals the lip in RibbonStyle, which keeps the title on the band's face.
  const Box band =
      holder.Row("band").On(RibbonStyle).Padding({RibbonPadding, 0, RibbonPadding, look::ButtonLip});
  // A minimum only: a short title still gets a full-sized band, and a long one widens it.
  band.Layout().SetPreferredAtLeast(RibbonSize);
  return {holder.Object(), band.Title(wording).Named("title")};
}

// The wording's name goes to the row, and the label is renamed "value". The same holds for the
// tags and pills below: the object is the whole piece, the label only its figure.
LabelPiece Box::Quantity(const Wording& wording, std::string_view icon) const {
  const Box row = Row(wording.Name).Gap(look::Step);
  row.AddSymbol(icon, look::IconSize);
  return {row.Object(), row.Line(wording).Named("value")};
}

LabelPiece Box::PriceTag(const Wording& wording, std::string_view icon) const {
  const Box pill = Pill(Surface::Highlight, wording.Name).Padding({.Left = look::Step, .Right = look::Gap});
  pill.AddSymbol(icon, TagIconSize);
  return {pill.Object(), pill.Line(wording).Sized(look::CaptionSize).Named("value")};
}

LabelPiece Box::CounterPill(const Wording& wording, std::string_view icon) const {
  const Box pill = Pill(Surface::Glass, wording.Name).Height(CounterHeight);
  // The left inset is (92 - 80) / 2 = 6, the same as the space above and below the icon, so it
  // sits evenly in the pill's round end.
  pill.Padding({.Left = (CounterHeight - CounterIconSize) / 2, .Right = 3 * look::Step});
  pill.AddSymbol(icon, CounterIconSize);
  return {pill.Object(), pill.Line(wording).Named("value")};
}

// Shows "!" until Showing() gives it another text. The minimum of 56 each way keeps a single
// character in a round bubble, while longer text stretches it into a pill.
LabelPiece Box::AlertBubble(std::string name) const {
  const Box bubble = Pill(Surface::Alert, std::move(name)).Padding(Insets::Symmetric(look::Step, 0));
  bubble.Straddle(anchor::TopRight, BubbleOffset).Layout().SetPreferredAtLeast(Vec2{BubbleSize});
  return {bubble.Object(), bubble.Line("value").Sized(look::CaptionSize).Showing("!")};
}

Control<RemainingCountExposer> Box::CountBubble(std::string name) const {
  const LabelPiece bubble = AlertBubble(std::move(name));
  auto& count = bubble.Object().Add<RemainingCountExposer>(bubble, bubble.Group());
  // Gives the exposer a definite count before its owner sets the real one.
  count.SetRemaining(0);
  return {bubble.Object(), count};
}

// Built hidden, so whoever fills the list has to show it when there is nothing to list.
LabelPiece Box::EmptyNote(const Wording& wording, std::string_view icon) const {
  const Box note = Column("empty").Cover(Insets::All(NoteMargin)).Hidden();
  note.Icon(icon, NoteIconSize).Tinted(look::CreamLip);
  return {note.Object(), note.Paragraph(wording).Tinted(ink_ == look::Ink ? look::SoftInk : ink_)};
}

// All the labels above are made here. A label either wraps or ends in an ellipsis, never both, and
// may shrink to fit down to the caption size of 32. The caller's Sized() can change that floor
// afterwards.
LabelPiece Box::AddLabel(const Wording& wording, float size, bool wrap) const {
  SceneObject& object = Object().AddChild(wording.Name);
  Label& label = object.Add<Label>(std::string(), size);
  label.SetColor(ink_).SetWrap(wrap).SetEllipsis(!wrap).SetShrinkToFit(look::CaptionSize);
  // In a row or column the text lines up horizontally as the layout does, and is centred
  // vertically. Without a layout group the label keeps its default alignment.
  if (const Ref<LayoutGroup> group = Object().Get<LayoutGroup>()) {
    label.SetAlignment({group->Alignment().x, anchor::Center.y});
  }

  // Wording without text leaves the label blank, for code to fill through Showing().
  if (!wording.Text.IsEmpty()) ShowText(label, wording.Text);
  return {object, label};
}

LabelPiece LabelPiece::Showing(std::string_view text) const {
  component_->SetText(text);
  return *this;
}

LabelPiece LabelPiece::Tinted(Color color) const {
  TintOverTheme(*component_, color);
  return *this;
}

LabelPiece LabelPiece::FromTheme(ThemeColor color) const {
  TintFromTheme(*component_, color);
  return *this;
}

LabelPiece LabelPiece::FromTheme(ThemeGradient gradient) const {
  ShadeFromTheme(*component_, gradient);
  return *this;
}

// The floor for shrinking must not exceed the size itself: at 24 it becomes 24, while at 64 it
// stays 32.
LabelPiece LabelPiece::Sized(float fontSize) const {
  component_->SetFontSize(fontSize).SetShrinkToFit(std::min(fontSize, look::CaptionSize));
  return *this;
}

LabelPiece LabelPiece::Aligned(Vec2 alignment) const {
  component_->SetAlignment(alignment);
  return *this;
}

// With markup off, characters that would be read as tags show as they were written.
LabelPiece LabelPiece::Verbatim() const {
  component_->SetMarkup(false);
  return *this;
}

// The width is worked out once, from the font size at this moment, so call Sized() first. White
// replaces whatever colour the label had.
LabelPiece LabelPiece::Outlined() const {
  component_->SetColor(look::White).SetOutline(look::Ink, component_->FontSize() * OutlineShare);
  return *this;
}

// The bar is a child of the label's object, so it moves and hides with it. It spans the width of
// that object, not of the letters.
LabelPiece LabelPiece::Struck() const {
  SceneObject& strike = component_->Object().AddChild("strike");
  strike.StretchAlong(Axis::Horizontal, anchor::Center.y, StrikeThickness).SetRotation(StrikeTurn);
  strike.Add<Plate>(PlateStyle::Of(Surface::Alert));
  return *this;
}

// Repeated calls return the same component, so a caller need not keep it.
Ref<LocalizedLabel> LabelPiece::Localized() const { return component_->Object().GetOrAdd<LocalizedLabel>(); }

}  // namespace lorvane::presentation
