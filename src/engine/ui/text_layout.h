// Breaks a text into lines and sets them in a rectangle. Knows nothing of scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/geometry.h"
#include "engine/ui/markup.h"

namespace lorvane::inline engine {

struct TextStyle {
  float FontSize = 0;
  // 0 keeps the size.
  float MinFontSize = 0;
  float LineSpacing = 1;
  float LetterSpacing = 0;
  Vec2 Alignment{0.5f};
  bool Wrap = false;
  bool Ellipsis = false;
};

struct PlacedCell {
  TextCell Cell;
  // On the baseline.
  Vec2 Origin{0};
  float Width = 0;
};

struct PlacedGlyph {
  GlyphId Glyph = 0;
  // The first of the letters that it draws, and its index in Cells.
  char32_t Character = 0;
  std::size_t Cell = 0;
  // On the baseline.
  Vec2 Origin{0};
  bool Colored = false;
};

struct PlacedText {
  // Spaces and line breaks included, so that a letter's index finds its place.
  std::vector<PlacedCell> Cells;
  // What is drawn of them: a letter may take several glyphs, or share one with its neighbours.
  std::vector<PlacedGlyph> Glyphs;
  float FontSize = 0;
  // Where the next letter would go: at the left of a line read from the right.
  Vec2 End{0};
  bool Overflows = false;
  // An ellipsis stands for what did not fit.
  bool Cut = false;
};

class TextLayout {
 public:
  TextLayout(const Font& font, std::vector<TextCell> cells, const TextStyle& style);

  float PreferredWidth() const;
  // In UTF-8. They show as a question mark; spaces that the typeface lacks show as a space, and count as
  // drawn.
  std::string MissingLetters() const;
  float PreferredHeight(float width) const;
  PlacedText Place(Rect rect) const;
  // Where a placed picture is drawn.
  Rect PictureRect(const PlacedCell& picture, float fontSize) const;

 private:
  // Widths are fractions of the font size.
  struct TextLine {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    bool SplitsWord = false;
  };

  std::vector<TextLine> BreakLines(float maxWidth) const;
  TextLine NextLine(std::size_t begin, float maxWidth) const;
  float WidthOf(std::size_t begin, std::size_t end) const;
  float HeightOf(std::size_t lineCount) const;
  std::vector<TextLine> LinesAt(float fontSize, float width) const;
  bool Fits(const std::vector<TextLine>& lines, float fontSize, Vec2 room) const;
  bool FitsInHeight(std::size_t lineCount, float fontSize, float height) const;
  float FittedFontSize(Vec2 room) const;
  void Shorten(TextLine& line, float maxWidth) const;

  void Shape(std::size_t begin, std::size_t end, int face);
  void AddGlyphs(PlacedText& text, std::size_t cell, const PlacedCell& placed, bool mirrored) const;

  const Font& font_;
  std::vector<TextCell> cells_;
  // From each cell's start to the next one's.
  std::vector<float> advances_;
  // Those of cell i run from firstGlyph_[i] to firstGlyph_[i + 1], each from the cell's start.
  std::vector<Font::ShapedGlyph> glyphs_;
  std::vector<std::size_t> firstGlyph_;
  bool rightToLeft_ = false;
  // Whether any line may be read in another order than it is written in.
  bool reorders_ = false;
  TextStyle style_;
};

}  // namespace lorvane::inline engine
