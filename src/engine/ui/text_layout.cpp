/*
 * Measures cells once, breaks them into lines and places them with their glyphs in a rectangle.
 * The constructor fills advances_ in fractions of the font size, so the same measurements serve
 * every size that is tried. FittedFontSize picks a size, LinesAt breaks the text for it, and Place
 * trims and aligns the lines and puts their letters in reading order. Where a fallback face is
 * needed, glyphs_ and firstGlyph_ also keep the shaped glyphs; while firstGlyph_ is empty,
 * AddGlyphs finds each glyph from its letter.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <unicode/uchar.h>

#include "engine/text/bidi.h"
#include "engine/text/utf8.h"

namespace lorvane::inline engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// In canvas units: rounding must not push a text out of a rectangle that was sized for it.
constexpr float Slack = 0.5f;
constexpr char32_t EllipsisMark = U'…';
// As fractions of the font size.
constexpr float PictureHeight = 1.1f;
constexpr float PictureMargin = 0.08f;

// No-break spaces are left out on purpose.
bool IsGap(char32_t character) { return character == U' ' || character == U'\n' || character == U'\t'; }

// Joiners, selectors and the like only change how their neighbours look.
bool ShowsNothing(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// In the typeface's own face; `next` is 0 where the next letter is in another.
float AdvanceOf(const Font& font, const TextCell& cell, char32_t next) {
  if (cell.Picture) return PictureHeight * cell.Picture.Size().x / cell.Picture.Size().y + 2 * PictureMargin;
  if ((cell.Character < U' ' && cell.Character != U'\t') || ShowsNothing(cell.Character)) return 0;
  return font.Advance(cell.Character) + (next >= U' ' ? font.Kerning(cell.Character, next) : 0);
}

// Stands for a picture among the letters of a line.
constexpr char32_t ObjectMark = U'\uFFFC';

}  // namespace

TextLayout::TextLayout(const Font& font, std::vector<TextCell> cells, const TextStyle& style)
    : font_(font), cells_(std::move(cells)), style_(style) {
  // Each letter's face, kept only once one is not the typeface's own. Runs of a fallback face are shaped
  // together.
  std::vector<int> faces;
  std::optional<bool> startsRightToLeft;
  int previous = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const char32_t character = cells_[i].Picture ? ObjectMark : cells_[i].Character;
    const char32_t next = i + 1 < cells_.size() ? cells_[i + 1].Character : 0;
    const int face = cells_[i].Picture ? 0 : font.FaceFor(character, previous, next);
    previous = face;
    if (face > 0 && faces.empty()) faces.resize(cells_.size(), 0);
    if (!faces.empty()) faces[i] = face;
    if (!startsRightToLeft) startsRightToLeft = bidi::StrongDirection(character);
    reorders_ |= bidi::RunsRightToLeft(character);
  }
  rightToLeft_ = startsRightToLeft.value_or(false);

  advances_.resize(cells_.size());
  // Letters in the typeface alone need no table of glyphs: each is its own.
  if (faces.empty()) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const bool last = i + 1 == cells_.size();
      advances_[i] =
          AdvanceOf(font, cells_[i], last ? 0 : cells_[i + 1].Character) + (last ? 0 : style.LetterSpacing);
    }
    return;
  }
  firstGlyph_.reserve(cells_.size() + 1);
  for (std::size_t i = 0; i < cells_.size();) {
    if (faces[i] > 0) {
      std::size_t end = i + 1;
      while (end < cells_.size() && faces[end] == faces[i]) ++end;
      Shape(i, end, faces[i]);
      i = end;
      continue;
    }
    const bool last = i + 1 == cells_.size();
    const char32_t next = last || faces[i + 1] != 0 ? 0 : cells_[i + 1].Character;
    advances_[i] = AdvanceOf(font, cells_[i], next) + (last ? 0 : style.LetterSpacing);
    // Pushed for a letter without a glyph too: its range, up to the next entry, is then empty.
    firstGlyph_.push_back(glyphs_.size());
    const char32_t character = cells_[i].Character;
    if (!cells_[i].Picture && character > U' ' && !ShowsNothing(character))
      glyphs_.push_back({.Glyph = font.GlyphOf(character)});
    ++i;
  }
  // One entry past the last cell, so that AddGlyphs can read firstGlyph_[cell + 1] for it.
  firstGlyph_.push_back(glyphs_.size());
}

void TextLayout::Shape(std::size_t begin, std::size_t end, int face) {
  std::u32string letters;
  for (std::size_t i = begin; i < end; ++i) letters.push_back(cells_[i].Character);
  Font::Shaping shaping = font_.Shape(face, letters);
  // The loop below walks letters and glyphs side by side, so glyphs must follow the order of
  // letters. Glyphs of letters 2, 1, 1, 0 become 0, 1, 1, 2, and a stable sort keeps the two of
  // letter 1 in their order.
  std::ranges::stable_sort(shaping.Glyphs, {}, &Font::ShapedGlyph::Character);
  auto glyph = shaping.Glyphs.begin();
  for (std::size_t i = begin; i < end; ++i) {
    const float advance = shaping.Advances[i - begin];
    // Letters that share their neighbour's glyph take no room of their own.
    advances_[i] = advance + (advance > 0 && i + 1 < cells_.size() ? style_.LetterSpacing : 0);
    firstGlyph_.push_back(glyphs_.size());
    for (; glyph != shaping.Glyphs.end() && glyph->Character == i - begin; ++glyph) glyphs_.push_back(*glyph);
  }
}

// The cell must already be the last in text.Cells, since each glyph refers to it by that index.
// Without the table a cell gives one glyph or none; with it, all that shaping gave, with offsets
// scaled from font sizes.
void TextLayout::AddGlyphs(PlacedText& text, std::size_t cell, const PlacedCell& placed,
                           bool mirrored) const {
  const char32_t own = placed.Cell.Character;
  if (firstGlyph_.empty()) {
    if (placed.Cell.Picture || own <= U' ' || ShowsNothing(own)) return;
    const auto shown = static_cast<char32_t>(mirrored ? u_charMirror(static_cast<UChar32>(own)) : own);
    text.Glyphs.push_back({font_.GlyphOf(shown), own, text.Cells.size() - 1, placed.Origin});
    return;
  }
  for (std::size_t g = firstGlyph_[cell]; g < firstGlyph_[cell + 1]; ++g) {
    const Font::ShapedGlyph& glyph = glyphs_[g];
    const char32_t character = placed.Cell.Character;
    // In a run that reads right to left, brackets face the other way.
    const GlyphId shown =
        mirrored ? font_.GlyphOf(static_cast<char32_t>(u_charMirror(static_cast<UChar32>(character))))
                 : glyph.Glyph;
    text.Glyphs.push_back({shown, character, text.Cells.size() - 1,
                           placed.Origin + glyph.Offset * text.FontSize, glyph.Colored});
  }
}

std::string TextLayout::MissingLetters() const {
  std::string missing;
  for (const TextCell& cell : cells_) {
    if (cell.Character >= U' ' && !utf8::IsWhiteSpace(cell.Character) && !font_.Draws(cell.Character))
      missing += utf8::Encode(cell.Character);
  }
  return missing;
}

float TextLayout::PreferredWidth() const {
  float widest = 0;
  for (const TextLine& line : BreakLines(Unlimited)) widest = std::max(widest, line.Width);
  return widest * style_.FontSize;
}

float TextLayout::PreferredHeight(float width) const {
  return HeightOf(LinesAt(style_.FontSize, width).size()) * style_.FontSize;
}

std::vector<TextLayout::TextLine> TextLayout::LinesAt(float fontSize, float width) const {
  // Turns canvas units into font sizes: a width of 100 at size 20 allows 100.5 / 20 = 5.025.
  // Without wrapping, only newlines end a line early.
  return BreakLines(style_.Wrap ? (width + Slack) / fontSize : Unlimited);
}

std::vector<TextLayout::TextLine> TextLayout::BreakLines(float maxWidth) const {
  std::vector<TextLine> lines;
  // NextLine takes at least one cell, so this ends. A newline as the last cell belongs to the line
  // it closes and opens no empty one after it.
  for (std::size_t begin = 0; begin < cells_.size(); begin = lines.back().End)
    lines.push_back(NextLine(begin, maxWidth));
  return lines;
}

// Fills a line until a visible letter goes beyond the width, then goes back to the last place to
// break. With letters and spaces 1 wide and room for 4, "ab cd" breaks at the d: the line ends
// after the space, and its width is 2. A word too long for the line is split before the letter
// that went beyond, and the line is marked so that FittedFontSize can refuse that size.
TextLayout::TextLine TextLayout::NextLine(std::size_t begin, float maxWidth) const {
  std::size_t lastBreak = begin;
  float width = 0;
  for (std::size_t i = begin; i < cells_.size(); ++i) {
    const char32_t character = cells_[i].Character;
    if (character == U'\n') return {begin, i + 1, WidthOf(begin, i)};
    width += advances_[i];
    // The first cell stays even if it is too wide, and gaps may stick out, as WidthOf leaves them
    // out at the end.
    if (width > maxWidth && i > begin && !IsGap(character)) {
      const std::size_t end = lastBreak > begin ? lastBreak : i;
      return {begin, end, WidthOf(begin, end), lastBreak == begin};
    }
    // A hyphen after a gap or at the start of a line gives no break, so a minus stays with its
    // number.
    const bool joinsWords = character == U'-' && i > begin && !IsGap(cells_[i - 1].Character);
    if (IsGap(character) || joinsWords) lastBreak = i + 1;
  }
  return {begin, cells_.size(), width};
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const {
  while (end > begin && IsGap(cells_[end - 1].Character)) --end;
  return std::accumulate(advances_.begin() + begin, advances_.begin() + end, 0.f);
}

float TextLayout::HeightOf(std::size_t lineCount) const {
  return lineCount == 0 ? 0
                        : font_.LineHeight() * (1 + style_.LineSpacing * static_cast<float>(lineCount - 1));
}

bool TextLayout::FitsInHeight(std::size_t lineCount, float fontSize, float height) const {
  // The blank above the first line and below the last may stick out.
  const float blank = font_.LineHeight() - 1;
  return (HeightOf(lineCount) - blank) * fontSize <= height + Slack;
}

bool TextLayout::Fits(const std::vector<TextLine>& lines, float fontSize, Vec2 room) const {
  const auto fitsAcross = [&](const TextLine& line) { return line.Width <= (room.x + Slack) / fontSize; };
  return FitsInHeight(lines.size(), fontSize, room.y) && std::ranges::all_of(lines, fitsAcross);
}

float TextLayout::FittedFontSize(Vec2 room) const {
  const auto suits = [&](float size) {
    const std::vector<TextLine> lines = LinesAt(size, room.x);
    return Fits(lines, size, room) && std::ranges::none_of(lines, &TextLine::SplitsWord);
  };
  if (style_.MinFontSize <= 0 || style_.MinFontSize >= style_.FontSize || suits(style_.FontSize))
    return style_.FontSize;

  // The smallest size is taken without a test, so its lines may still not fit.
  float accepted = style_.MinFontSize;
  for (float refused = style_.FontSize; refused - accepted > 1;) {
    // The gap is above 1 and rounding moves the middle by at most 0.5, so each try lies strictly
    // between the two. From 10 and 20, where 14 suits and 15 does not, it tries 15, 13 and 14, and
    // keeps 14.
    const float size = std::round((accepted + refused) / 2);
    (suits(size) ? accepted : refused) = size;
  }
  return accepted;
}

void TextLayout::Shorten(TextLine& line, float maxWidth) const {
  const float mark = font_.Advance(EllipsisMark);
  // Gaps go too, so the mark follows a letter directly. If nothing fits, the mark stands alone.
  while (line.End > line.Begin &&
         (WidthOf(line.Begin, line.End) + mark > maxWidth || IsGap(cells_[line.End - 1].Character))) {
    --line.End;
  }
  line.Width = WidthOf(line.Begin, line.End) + mark;
}

PlacedText TextLayout::Place(Rect rect) const {
  const float size = FittedFontSize(rect.Size());
  const float maxWidth = (rect.Width() + Slack) / size;
  std::vector<TextLine> lines = LinesAt(size, rect.Width());
  const std::size_t fullLineCount = lines.size();
  while (style_.Ellipsis && lines.size() > 1 && !FitsInHeight(lines.size(), size, rect.Height()))
    lines.pop_back();

  PlacedText text{.FontSize = size, .End = rect.At(style_.Alignment)};
  text.Cells.reserve(cells_.size() + lines.size());
  text.Glyphs.reserve((firstGlyph_.empty() ? cells_.size() : glyphs_.size()) + lines.size());
  // Y points up. With 40 units to spare, an alignment of 1 starts at the top edge, 0.5 starts 20
  // below it and 0 starts 40 below.
  const float top = rect.Max.y - (rect.Height() - HeightOf(lines.size()) * size) * (1 - style_.Alignment.y);
  // Capitals and digits sit in the middle of their line.
  float baseline = top - (font_.LineHeight() + font_.CapHeight()) / 2 * size;
  for (TextLine& line : lines) {
    // The last line left gets the mark even if it fits, to show that lines below it were dropped.
    const bool cut = style_.Ellipsis &&
                     (line.Width > maxWidth || (&line == &lines.back() && lines.size() < fullLineCount));
    if (cut) Shorten(line, maxWidth);
    text.Cut |= cut;

    text.End = {rect.Min.x + (rect.Width() - line.Width * size) * style_.Alignment.x, baseline};
    // The ellipsis counts as one more letter, past line.End, with no cell of its own in cells_.
    const std::size_t count = line.End - line.Begin + (cut ? 1 : 0);
    const float ellipsis = cut ? font_.Advance(EllipsisMark) : 0;
    const auto advanceOf = [&](std::size_t letter) {
      return line.Begin + letter < line.End ? advances_[line.Begin + letter] : ellipsis;
    };
    // Where each letter starts, from left to right in the order they are read, where that is not the order
    // they are written in.
    std::optional<bidi::LineOrder> order;
    std::vector<float> starts;
    if (reorders_) {
      std::u32string letters;
      for (std::size_t i = line.Begin; i < line.End; ++i)
        letters.push_back(cells_[i].Picture ? ObjectMark : cells_[i].Character);
      if (cut) letters.push_back(EllipsisMark);
      order = bidi::OrderOf(letters, rightToLeft_);
    }
    if (order) {
      starts.resize(count);
      float x = text.End.x;
      // Visual lists the written positions from left to right. With an order of 2, 1, 0 and
      // letters 10 wide, letter 2 starts at x and letter 0 at x + 20.
      for (const std::size_t letter : order->Visual) {
        starts[letter] = x;
        x += advanceOf(letter) * size;
      }
      // A line read from the right goes on at its left.
      if (!rightToLeft_) text.End.x = x;
    }
    for (std::size_t letter = 0; letter < count; ++letter) {
      const std::size_t i = line.Begin + letter;
      const bool ownCell = i < line.End;
      const float start = order ? starts[letter] : text.End.x;
      if (!order) text.End.x += advanceOf(letter) * size;
      const PlacedCell& placed = text.Cells.emplace_back(PlacedCell{
          ownCell ? cells_[i] : TextCell{EllipsisMark}, {start, baseline}, advanceOf(letter) * size});
      const bool mirrored = order && order->RightToLeft[letter] && !placed.Cell.Picture &&
                            u_charMirror(static_cast<UChar32>(placed.Cell.Character)) !=
                                static_cast<UChar32>(placed.Cell.Character);
      if (ownCell) {
        // Fallback faces mirror their own as they shape them.
        AddGlyphs(text, i, placed, mirrored && font_.FaceFor(placed.Cell.Character) == 0);
      } else {
        text.Glyphs.push_back(
            {font_.GlyphOf(EllipsisMark), EllipsisMark, text.Cells.size() - 1, placed.Origin});
      }
    }
    baseline -= font_.LineHeight() * style_.LineSpacing * size;
  }
  // Judged after dropping and shortening, so a text cut to fit does not count as overflowing.
  text.Overflows = !lines.empty() && !Fits(lines, size, rect.Size());
  return text;
}

// Centred on its advance and on half the height of capitals. A picture twice as wide as high, at
// size 20, is 44 by 22.
Rect TextLayout::PictureRect(const PlacedCell& picture, float fontSize) const {
  const Vec2 shape = picture.Cell.Picture.Size();
  return Rect::Around(picture.Origin + Vec2{picture.Width, font_.CapHeight() * fontSize} / 2.f,
                      shape / shape.y * PictureHeight * fontSize);
}

}  // namespace lorvane::inline engine
