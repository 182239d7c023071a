#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/render/font.h"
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

float AdvanceOf(const Font& font, const TextCell& cell, char32_t next) {
  if (cell.Picture) return PictureHeight * cell.Picture.Size().x / cell.Picture.Size().y + 2 * PictureMargin;
  if (cell.Character < U' ' && cell.Character != U'\t') return 0;
  return font.Advance(cell.Character) + (next >= U' ' ? font.Kerning(cell.Character, next) : 0);
}

}  // namespace

TextLayout::TextLayout(const Font& font, std::vector<TextCell> cells, const TextStyle& style)
    : font_(font), cells_(std::move(cells)), style_(style) {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const bool last = i + 1 == cells_.size();
    advances_.push_back(AdvanceOf(font, cells_[i], last ? 0 : cells_[i + 1].Character) +
                        (last ? 0 : style.LetterSpacing));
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
  return BreakLines(style_.Wrap ? (width + Slack) / fontSize : Unlimited);
}

std::vector<TextLayout::TextLine> TextLayout::BreakLines(float maxWidth) const {
  std::vector<TextLine> lines;
  for (std::size_t begin = 0; begin < cells_.size(); begin = lines.back().End)
    lines.push_back(NextLine(begin, maxWidth));
  return lines;
}

TextLayout::TextLine TextLayout::NextLine(std::size_t begin, float maxWidth) const {
  std::size_t lastBreak = begin;
  float width = 0;
  for (std::size_t i = begin; i < cells_.size(); ++i) {
    const char32_t character = cells_[i].Character;
    if (character == U'\n') return {begin, i + 1, WidthOf(begin, i)};
    width += advances_[i];
    if (width > maxWidth && i > begin && !IsGap(character)) {
      const std::size_t end = lastBreak > begin ? lastBreak : i;
      return {begin, end, WidthOf(begin, end), lastBreak == begin};
    }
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

  float accepted = style_.MinFontSize;
  for (float refused = style_.FontSize; refused - accepted > 1;) {
    const float size = std::round((accepted + refused) / 2);
    (suits(size) ? accepted : refused) = size;
  }
  return accepted;
}

void TextLayout::Shorten(TextLine& line, float maxWidth) const {
  const float mark = font_.Advance(EllipsisMark);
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
  const float top = rect.Max.y - (rect.Height() - HeightOf(lines.size()) * size) * (1 - style_.Alignment.y);
  // Capitals and digits sit in the middle of their line.
  float baseline = top - (font_.LineHeight() + font_.CapHeight()) / 2 * size;
  for (TextLine& line : lines) {
    const bool cut = style_.Ellipsis &&
                     (line.Width > maxWidth || (&line == &lines.back() && lines.size() < fullLineCount));
    if (cut) Shorten(line, maxWidth);
    text.Cut |= cut;

    text.End = {rect.Min.x + (rect.Width() - line.Width * size) * style_.Alignment.x, baseline};
    const auto append = [&](const TextCell& cell, float advance) {
      text.Cells.push_back({cell, text.End, advance * size});
      text.End.x += advance * size;
    };
    for (std::size_t i = line.Begin; i < line.End; ++i) append(cells_[i], advances_[i]);
    if (cut) append({EllipsisMark}, font_.Advance(EllipsisMark));
    baseline -= font_.LineHeight() * style_.LineSpacing * size;
  }
  text.Overflows = !lines.empty() && !Fits(lines, size, rect.Size());
  return text;
}

Rect TextLayout::PictureRect(const PlacedCell& picture, float fontSize) const {
  const Vec2 shape = picture.Cell.Picture.Size();
  return Rect::Around(picture.Origin + Vec2{picture.Width, font_.CapHeight() * fontSize} / 2.f,
                      shape / shape.y * PictureHeight * fontSize);
}

}  // namespace lorvane::inline engine
