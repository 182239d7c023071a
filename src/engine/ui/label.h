// Shows text: wraps it, shrinks it to fit, and reads the tags <color=#RRGGBB>, <sprite=0>, <sprite name="X">.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace lorvane::inline engine {

class Label : public Graphic, public ILayoutElement {
 public:
  static constexpr float DefaultFontSize = 42;

  // White, centred and on one line (apart from its own line breaks) until told otherwise.
  explicit Label(std::string text = {}, float fontSize = DefaultFontSize);

  const std::string& Text() const { return text_; }
  Label& SetText(std::string_view text);
  // Turn it off for text from players or servers, whose tags must show as they are.
  Label& SetMarkup(bool enabled);

  float FontSize() const { return style_.FontSize; }
  Label& SetFontSize(float size);
  // Lets the text shrink down to `minFontSize` to stay inside the rectangle; 0 keeps the size.
  Label& SetShrinkToFit(float minFontSize);
  Label& SetWrap(bool wrap = true);
  // Ends text that still does not fit with "…".
  Label& SetEllipsis(bool ellipsis = true);
  // One of the `anchor` points.
  Label& SetAlignment(Vec2 alignment);
  // A multiple of the font's own line height.
  Label& SetLineSpacing(float spacing);
  // Extra room between letters, as a fraction of the font size.
  Label& SetLetterSpacing(float spacing);

  // Colours the letters only: pictures, outline and shadow take just its alpha.
  Label& SetColor(Color color) override;
  // Runs down each line, multiplied by the colour.
  Label& SetGradient(Gradient gradient);
  const Gradient& GetGradient() const { return gradient_; }
  Label& SetOutline(Color color, float width);
  Label& SetShadow(Color color, Vec2 offset);

  // These need the font, so off stage they answer as for an empty text.
  // The width without wrapping or shrinking, and the height at the present width.
  float PreferredWidth();
  float PreferredHeight();
  // The font size after shrinking.
  float FittedFontSize();
  // Whether the text spills out of the rectangle even so.
  bool Overflows();
  // Whether an ellipsis ends it in place of words that did not fit.
  bool IsCut();
  // Its letters that no typeface has, in UTF-8.
  std::string MissingLetters();
  // The x, in the object's own space, at which the letter with this index starts; past the end, where it
  // ends.
  float CaretX(int letterIndex);

  LayoutSize Measure(Axis axis) override;
  Color Tint() const override { return Color::White().WithAlpha(Alpha()); }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  template <class T>
  Label& ChangeText(T& field, const T& value);
  const TextLayout* Layout();
  const PlacedText& Placed();
  void OnRectChanged() override;

  std::string text_;
  TextStyle style_;
  bool markup_ = true;
  Gradient gradient_;
  Color outlineColor_;
  float outlineWidth_ = 0;
  Color shadowColor_ = Color::Clear();
  Vec2 shadowOffset_{0};

  std::optional<TextLayout> layout_;
  std::optional<PlacedText> placed_;
};

}  // namespace lorvane::inline engine
