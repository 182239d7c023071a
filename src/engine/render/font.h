// The game's typeface: measurements for layout and glyph pictures for the atlas. What it lacks, such as other
// scripts and emoji, comes glyph by glyph from fallback faces, each opened the first time a character needs
// it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace lorvane::inline engine {

struct GlyphPicture {
  Bitmap Pixels;
  // From the pen's position to the picture's top left corner, y up.
  Vec2i Bearing{0};
};

// A glyph of one face: the face (0 for the typeface itself) above bit 16, its index in that face below.
using GlyphId = std::uint32_t;

// Measurements are fractions of the font size and do not depend on the screen.
class Font {
 public:
  static constexpr const char* PackagedFile = "fonts/Quicksand-Bold.ttf";
  static constexpr const char* PackagedFallbacks = "fonts";

  struct ShapedGlyph {
    GlyphId Glyph = 0;
    // The index, in the run, of the first character of those it draws.
    std::size_t Character = 0;
    // From the pen's position at the start of that character, y up.
    Vec2 Offset{0};
    // Drawn in its own colours, as emoji are.
    bool Colored = false;
  };
  struct Shaping {
    // From each character's start to the next one's.
    std::vector<float> Advances;
    // From left to right.
    std::vector<ShapedGlyph> Glyphs;
  };

  // A missing or damaged file is logged; text then takes up room but shows nothing. The fallback faces are
  // looked for in `fallbacks`, under their own names; none without it.
  explicit Font(const std::filesystem::path& file, const std::filesystem::path& fallbacks = {});
  ~Font();

  float LineHeight() const;
  float CapHeight() const;
  // Of the typeface itself, which shows a character that it lacks as a question mark or a space.
  float Advance(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;
  GlyphId GlyphOf(char32_t character) const;

  // Whether the character shows as itself, from the typeface or a fallback. Marks that only steer others,
  // such as joiners, show as nothing and count as drawn.
  bool Draws(char32_t character) const;
  // 0 for the typeface, or the fallback face that draws the character. Marks, joiners and selectors stay with
  // the face of the character before them where it can take them, so that they are shaped together. A
  // character that `next` asks to show as an emoji, as the digit of a key, comes from the emoji face.
  int FaceFor(char32_t character, int previous = 0, char32_t next = 0) const;
  // Sets characters of one fallback face through HarfBuzz: joined, reordered and combined as their script
  // wants. Glyphs come left to right, so a right-to-left run comes last letter first.
  Shaping Shape(int face, std::u32string_view characters) const;

  // White with the shape in its alpha, or in its own colours where it has them. All in pixels; `shift`
  // moves the shape right by part of a pixel. An outline pass (spread above 0) of a coloured glyph gets its
  // white silhouette.
  GlyphPicture Rasterize(GlyphId glyph, float size, float spread, float shift) const;

 private:
  class Face;
  class Fallbacks;
  std::unique_ptr<Face> face_;
  std::unique_ptr<Fallbacks> fallbacks_;
};

}  // namespace lorvane::inline engine
