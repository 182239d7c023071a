/*
 * Lays text out in two cached stages and turns the result into glyphs. layout_ depends on the
 * text, style and font, and placed_ fits that layout into the present rectangle; Layout and Placed
 * build them on first use. Changing the text or style drops both, while a new rectangle drops only
 * placed_. Code that needs either should go through those two methods, since the caches may be
 * empty.
 */
#include "engine/ui/label.h"

#include "engine/scene/stage.h"

namespace lorvane::inline engine {

Label::Label(std::string text, float fontSize) : text_(std::move(text)), style_{.FontSize = fontSize} {}

template <class T>
Label& Label::ChangeText(T& field, const T& value) {
  // Change has already marked the mesh dirty; an equal value keeps both caches and asks for no
  // layout.
  if (!Change(field, value)) return *this;
  layout_.reset();
  placed_.reset();
  Object().MarkLayoutDirty();
  return *this;
}

Label& Label::SetText(std::string_view text) {
  // Comparing first avoids building a string when the text is the same.
  return text == text_ ? *this : ChangeText(text_, std::string(text));
}
Label& Label::SetMarkup(bool enabled) { return ChangeText(markup_, enabled); }
Label& Label::SetFontSize(float size) { return ChangeText(style_.FontSize, size); }
Label& Label::SetShrinkToFit(float minFontSize) { return ChangeText(style_.MinFontSize, minFontSize); }
Label& Label::SetWrap(bool wrap) { return ChangeText(style_.Wrap, wrap); }
Label& Label::SetEllipsis(bool ellipsis) { return ChangeText(style_.Ellipsis, ellipsis); }
Label& Label::SetAlignment(Vec2 alignment) { return ChangeText(style_.Alignment, alignment); }
Label& Label::SetLineSpacing(float spacing) { return ChangeText(style_.LineSpacing, spacing); }
Label& Label::SetLetterSpacing(float spacing) { return ChangeText(style_.LetterSpacing, spacing); }

Label& Label::SetColor(Color color) {
  // BuildMesh bakes the colour without its alpha into the letters, and Tint applies the alpha, so
  // a fade needs no rebuild. The comparison must come before the base class overwrites the old
  // colour.
  if (color.WithAlpha(1) != GetColor().WithAlpha(1)) MarkMeshDirty();
  Graphic::SetColor(color);
  return *this;
}

Label& Label::SetGradient(Gradient gradient) {
  Change(gradient_, gradient);
  return *this;
}

Label& Label::SetOutline(Color color, float width) {
  Change(outlineColor_, color);
  Change(outlineWidth_, width);
  return *this;
}

Label& Label::SetShadow(Color color, Vec2 offset) {
  Change(shadowColor_, color);
  Change(shadowOffset_, offset);
  return *this;
}

float Label::PreferredWidth() { return Layout() ? layout_->PreferredWidth() : 0; }
// The height depends on the current width, so the width has to be settled before this is asked.
float Label::PreferredHeight() { return Layout() ? layout_->PreferredHeight(Object().Size().x) : 0; }
float Label::FittedFontSize() { return Placed().FontSize; }
bool Label::Overflows() { return Placed().Overflows; }

bool Label::IsCut() { return Placed().Cut; }
std::string Label::MissingLetters() { return Layout() ? layout_->MissingLetters() : std::string(); }

float Label::CaretX(int letterIndex) {
  const PlacedText& text = Placed();
  // Negative indexes are raised to 0 before the cast, which would otherwise turn them into huge
  // ones.
  const auto index = static_cast<std::size_t>(std::max(letterIndex, 0));
  return index < text.Cells.size() ? text.Cells[index].Origin.x : text.End.x;
}

LayoutSize Label::Measure(Axis axis) {
  return {.Preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

const TextLayout* Label::Layout() {
  Stage* const stage = GetStage();
  if (!stage) return nullptr;
  if (!layout_) {
    layout_.emplace(stage->GetFont(),
                    markup_ ? ReadMarkup(text_, stage->GetInlinePictures()) : ReadPlainText(text_), style_);
    // Placed may have cached an empty text while off stage, and that must go once there is a
    // layout.
    placed_.reset();
  }
  return &*layout_;
}

const PlacedText& Label::Placed() {
  // This has to run before placed_ is tested, because building the layout clears it.
  const TextLayout* const layout = Layout();
  if (!placed_)
    placed_ = layout ? layout->Place(Object().LocalRect()) : PlacedText{.FontSize = style_.FontSize};
  return *placed_;
}

void Label::OnRectChanged() {
  placed_.reset();
  MarkMeshDirty();
}

void Label::BuildMesh(Mesh& mesh) {
  const PlacedText& text = Placed();
  // Adds one pass over all the glyphs. Shadow, outline and letters are added in that order, with
  // the pictures last, so that each can lie over the one before.
  const auto addLetters = [&](Vec2 offset, float spread, auto tintOf) {
    for (const PlacedGlyph& glyph : text.Glyphs) {
      // Emoji keep their own colours, but not in an outline or a shadow.
      const Gradient tint = glyph.Colored && spread == 0 && offset == Vec2{0}
                                ? Gradient(Color::White())
                                : tintOf(text.Cells[glyph.Cell].Cell);
      mesh.AddGlyph({glyph.Character, glyph.Glyph, glyph.Origin + offset, text.FontSize, spread, tint});
    }
  };
  // The shadow is spread by the outline's width, so it has the shape of the outlined letters.
  if (shadowColor_.A > 0)
    addLetters(shadowOffset_, outlineWidth_, [this](const TextCell&) { return shadowColor_; });
  if (outlineWidth_ > 0) addLetters({0, 0}, outlineWidth_, [this](const TextCell&) { return outlineColor_; });
  // The alpha is left out because Tint multiplies it in; keeping it here would apply it twice.
  const Color own = GetColor().WithAlpha(1);
  addLetters({0, 0}, 0, [&](const TextCell& cell) {
    // A colour from a cell replaces both the gradient and the label's own colour.
    return cell.Tint ? Gradient(*cell.Tint) : Gradient(gradient_.Top * own, gradient_.Bottom * own);
  });

  // Off stage, a freshly placed text has no cells, so layout_ is not touched while it is empty.
  for (const PlacedCell& placed : text.Cells) {
    if (placed.Cell.Picture)
      mesh.AddPicture(layout_->PictureRect(placed, text.FontSize), placed.Cell.Picture);
  }
}

}  // namespace lorvane::inline engine
