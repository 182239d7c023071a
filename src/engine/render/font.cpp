#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace lorvane::inline engine {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Stand-ins for when the font cannot be read.
constexpr float FallbackLineHeight = 1.25f;
constexpr float FallbackCapHeight = 0.7f;
constexpr float FallbackAdvance = 0.55f;

// It groups digits in French, and is too thin to see at the game's sizes.
constexpr char32_t NarrowSpace = U'\u202F';
// What damaged text shows. Fonts that lack it get ours: a question mark cut out of a diamond.
constexpr char32_t Replacement = U'\uFFFD';
constexpr float DiamondHeight = 1.3f;
constexpr float DiamondWidth = 1.1f;
constexpr float DiamondSideBearing = 0.08f;
constexpr float MarkSize = 0.75f;

FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  const Vec2i size{coverage.width, coverage.rows};
  if (size.x == 0 || size.y == 0) return {};

  // A clear margin lets filtering fade the shape's edge out.
  GlyphPicture picture{Bitmap(size + 2, {255, 255, 255, 0}), {glyph.left - 1, glyph.top + 1}};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      picture.Pixels.At(x + 1, y + 1).A = coverage.buffer[y * coverage.pitch + x];
  }
  return picture;
}

}  // namespace

// FreeType draws the glyphs; HarfBuzz measures them, because the kerning is in tables that only it reads.
class Font::Face {
 public:
  static std::unique_ptr<Face> Open(const std::filesystem::path& file) {
    auto face = std::make_unique<Face>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    face->library_.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &outlines) != 0) return nullptr;
    face->outlines_.reset(outlines);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->metrics_.reset(hb_font_create(tables.get()));
    face->capHeight_ = face->TopOf(U'H');
    return face;
  }

  float LineHeight() const { return PerEm(outlines_->height); }
  float CapHeight() const { return capHeight_; }

  bool Draws(char32_t character) const {
    return FT_Get_Char_Index(outlines_.get(), character) != 0 && character != NarrowSpace;
  }

  float Advance(char32_t character) {
    if (IsOwnReplacement(character)) return (DiamondWidth + 2 * DiamondSideBearing) * capHeight_;
    const auto [entry, added] = advances_.try_emplace(character);
    if (added) entry->second = PerEm(hb_font_get_glyph_h_advance(metrics_.get(), GlyphOf(character)));
    return entry->second;
  }

  float Kerning(char32_t left, char32_t right) {
    if (IsOwnReplacement(left) || IsOwnReplacement(right)) return 0;
    const auto [entry, added] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (added) entry->second = ShapePair(left, right);
    return entry->second;
  }

  GlyphPicture Rasterize(char32_t character, float size, float spread, float shift) {
    if (IsOwnReplacement(character)) return DrawReplacement(size, spread, shift);
    FT_Face face = outlines_.get();
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, GlyphOf(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
      return {};
    }
    if (spread > 0) Thicken(glyph, spread);
    FT_Vector origin{ToFixed(shift), 0};
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
  }

 private:
  float PerEm(int fontUnits) const { return static_cast<float>(fontUnits) / outlines_->units_per_EM; }

  bool IsOwnReplacement(char32_t character) const {
    return character == Replacement && FT_Get_Char_Index(outlines_.get(), Replacement) == 0;
  }

  // An outline pass (spread above 0) gets the diamond alone, grown by the spread.
  GlyphPicture DrawReplacement(float size, float spread, float shift) {
    const Vec2 half = Vec2{DiamondWidth, DiamondHeight} * capHeight_ * size / 2.f + spread;
    const Vec2i extent = glm::ceil(half * 2.f) + 2.f;
    const Vec2 centre = Vec2{extent} / 2.f;
    // The edge's distance in pixels, from the diamond's own measure.
    const float toPixels = half.x * half.y / std::hypot(half.x, half.y);
    GlyphPicture picture{
        Bitmap(extent, {255, 255, 255, 0}),
        {static_cast<int>(std::lround(DiamondSideBearing * capHeight_ * size + shift - spread)) - 1,
         static_cast<int>(std::lround(capHeight_ * size / 2 + centre.y))}};
    for (int y = 0; y < extent.y; ++y) {
      for (int x = 0; x < extent.x; ++x) {
        const Vec2 offset = glm::abs(Vec2{x, y} + 0.5f - centre) / half;
        const float coverage = std::clamp(0.5f + (1 - offset.x - offset.y) * toPixels, 0.f, 1.f);
        picture.Pixels.At(x, y).A = static_cast<std::uint8_t>(std::lround(coverage * 255));
      }
    }
    if (spread > 0) return picture;

    const GlyphPicture mark = Rasterize(U'?', size * MarkSize, 0, 0);
    const Vec2i corner = glm::round(centre - Vec2{mark.Pixels.Size()} / 2.f);
    for (int y = 0; y < mark.Pixels.Size().y; ++y) {
      for (int x = 0; x < mark.Pixels.Size().x; ++x) {
        const Vec2i at = corner + Vec2i{x, y};
        if (at.x < 0 || at.y < 0 || at.x >= extent.x || at.y >= extent.y) continue;
        std::uint8_t& alpha = picture.Pixels.At(at.x, at.y).A;
        alpha = static_cast<std::uint8_t>(alpha * (255 - mark.Pixels.At(x, y).A) / 255);
      }
    }
    return picture;
  }

  // Never the empty box: an unknown space is a space, and anything else unknown a question mark.
  char32_t Shown(char32_t character) const {
    if (Draws(character)) return character;
    return utf8::IsWhiteSpace(character) ? U' ' : U'?';
  }

  FT_UInt GlyphOf(char32_t character) const { return FT_Get_Char_Index(outlines_.get(), Shown(character)); }

  float TopOf(char32_t character) const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(metrics_.get(), GlyphOf(character), &extents);
    return PerEm(extents.y_bearing);
  }

  float ShapePair(char32_t left, char32_t right) {
    const std::array<hb_codepoint_t, 2> pair{Shown(left), Shown(right)};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(metrics_.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    if (count != pair.size() || glyphs[0].codepoint != GlyphOf(left)) return 0;
    return PerEm(hb_buffer_get_glyph_positions(buffer.get(), nullptr)[0].x_advance) - Advance(left);
  }

  void Thicken(FT_Glyph& glyph, float spread) const {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_.get(), &stroker) != 0) return;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  }

  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  Owned<FT_FaceRec, FT_Done_Face> outlines_;
  Owned<hb_font_t, hb_font_destroy> metrics_;
  float capHeight_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

Font::Font(const std::filesystem::path& file) : face_(Face::Open(file)) {
  if (!face_) log::Error("The font {} is missing or damaged", file.string());
}

Font::~Font() = default;

float Font::LineHeight() const { return face_ ? face_->LineHeight() : FallbackLineHeight; }
float Font::CapHeight() const { return face_ ? face_->CapHeight() : FallbackCapHeight; }
float Font::Advance(char32_t character) const { return face_ ? face_->Advance(character) : FallbackAdvance; }
bool Font::Draws(char32_t character) const { return face_ && face_->Draws(character); }
float Font::Kerning(char32_t left, char32_t right) const { return face_ ? face_->Kerning(left, right) : 0; }

GlyphPicture Font::Rasterize(char32_t character, float size, float spread, float shift) const {
  return face_ ? face_->Rasterize(character, size, spread, shift) : GlyphPicture{};
}

}  // namespace lorvane::inline engine
