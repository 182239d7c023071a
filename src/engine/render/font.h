// The game's typeface: measurements for layout and glyph pictures for the atlas.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"

namespace lorvane::inline engine {

struct GlyphPicture {
  Bitmap Pixels;
  // From the pen's position to the picture's top left corner, y up.
  Vec2i Bearing{0};
};

// Measurements are fractions of the font size and do not depend on the screen.
class Font {
 public:
  static constexpr const char* PackagedFile = "fonts/Quicksand-Bold.ttf";

  // A missing or damaged file is logged; text then takes up room but shows nothing.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  float LineHeight() const;
  float CapHeight() const;
  float Advance(char32_t character) const;
  // Whether the typeface has the character's own glyph: any other shows as a question mark or a space.
  bool Draws(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;

  // White with the shape in its alpha. All in pixels; `shift` moves the shape right by part of a pixel.
  GlyphPicture Rasterize(char32_t character, float size, float spread, float shift) const;

 private:
  class Face;
  std::unique_ptr<Face> face_;
};

}  // namespace lorvane::inline engine
