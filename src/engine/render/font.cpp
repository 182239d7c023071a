/*
 * Measures text and turns glyphs into small pictures, from one typeface and a set of fallback
 * faces. FaceFor picks the face of a character: those of face 0 are measured with Advance, Kerning
 * and GlyphOf, while runs of a fallback face go through Shape. Both ways end in a glyph id that
 * carries its face, which Rasterize takes apart again to find who draws it. The const methods of
 * Font still open faces and fill caches, so threads that share a Font have to take turns.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace lorvane::inline engine {
namespace {

// The release function is part of the type, so no handle has to store it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Stand-ins for when the font cannot be read.
constexpr float FallbackLineHeight = 1.25f;
constexpr float FallbackCapHeight = 0.7f;
// The same for each character, so that layout still works: ten characters at size 20 take 110
// pixels.
constexpr float FallbackAdvance = 0.55f;

// It groups digits in French, and is too thin to see at the game's sizes.
constexpr char32_t NarrowSpace = U'\u202F';
// What damaged text shows. Fonts that lack it get ours: a question mark cut out of a diamond.
constexpr char32_t Replacement = U'\uFFFD';
// In cap heights, as are the width and the side bearing.
constexpr float DiamondHeight = 1.3f;
constexpr float DiamondWidth = 1.1f;
constexpr float DiamondSideBearing = 0.08f;
// A share of the font size, not of the diamond.
constexpr float MarkSize = 0.75f;
// After a character: show it as an emoji, or as the sign on a key.
constexpr char32_t EmojiSelector = U'\uFE0F';
constexpr char32_t KeyCap = U'\u20E3';

// The typeface's own glyph for a replacement character that it lacks.
constexpr FT_UInt OwnReplacementGlyph = 0xFFFF;
// Glyph 5 of face 2 becomes 0x20005. The 16 bits below hold the index, and their highest value is
// taken by the drawn diamond.
constexpr int FaceShift = 16;

// The faces for what the typeface lacks, by the name they are packaged under.
enum FallbackFace : int { Sans = 1, Arabic, Hebrew, Devanagari, Thai, Cjk, Emoji, FallbackEnd };
struct FallbackFile {
  const char* Name;
  // Within a collection.
  int Index;
};
// Face n is entry n - 1, so the order has to follow FallbackFace, and a new face goes into both at
// the same place.
constexpr std::array<FallbackFile, FallbackEnd - 1> FallbackFiles{{
    {"NotoSans-Bold.ttf", 0},
    {"NotoSansArabic-Bold.ttf", 0},
    {"NotoSansHebrew-Bold.ttf", 0},
    {"NotoSansDevanagari-Bold.ttf", 0},
    {"NotoSansThai-Bold.ttf", 0},
    {"NotoSansCJK-Bold.ttc", 0},
    {"NotoColorEmoji.ttf", 0},
}};

bool IsEmoji(char32_t character) {
  const auto c = static_cast<UChar32>(character);
  // Unicode's plain Emoji property is left out on purpose of the result: it also covers the
  // digits, which have to stay text unless a selector or key cap follows them.
  return u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ||
         u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) ||
         u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) || u_hasBinaryProperty(c, UCHAR_REGIONAL_INDICATOR) ||
         c == KeyCap || (c >= 0xE0020 && c <= 0xE007F);
}

// The face to try first, so that a character opens no face but the one that most likely has it.
int LikelyFace(char32_t character) {
  // Comes before the script, because pictographs have the script Common and would end up at Sans.
  if (IsEmoji(character)) return Emoji;
  UErrorCode error = U_ZERO_ERROR;
  switch (uscript_getScript(static_cast<UChar32>(character), &error)) {
    case USCRIPT_ARABIC: return Arabic;
    case USCRIPT_HEBREW: return Hebrew;
    case USCRIPT_DEVANAGARI: return Devanagari;
    case USCRIPT_THAI: return Thai;
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_HANGUL:
    case USCRIPT_BOPOMOFO: return Cjk;
    default: return Sans;
  }
}

// Joiners, selectors and the like, which change how others look and show nothing themselves.
bool IsIgnorable(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// What belongs with the character before it.
bool Clings(char32_t character) {
  const auto c = static_cast<UChar32>(character);
  const auto mask = U_GET_GC_MASK(c);
  // Each general category is one bit of the mask, so a single test covers nonspacing, enclosing
  // and spacing marks.
  return IsIgnorable(character) || (mask & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_MC_MASK)) != 0 ||
         u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) || (c >= 0xE0020 && c <= 0xE007F) || c == KeyCap;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Puts the coverage into the alpha of white pixels, one pixel in from each side, and moves the
// bearing out by the same pixel. A 10 by 12 glyph with its left at 3 becomes 12 by 14 with its
// left at 2, so the ink stays where it was.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  const Vec2i size{coverage.width, coverage.rows};
  if (size.x == 0 || size.y == 0) return {};

  // A clear margin lets filtering fade the shape's edge out.
  GlyphPicture picture{Bitmap(size + 2, {255, 255, 255, 0}), {glyph.left - 1, glyph.top + 1}};
  // Rows are `pitch` bytes apart, which may be more than the width.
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
  // Gives null when FreeType cannot open the file. Each handle goes to its owner as soon as it
  // exists, so an early return releases what was opened before it.
  static std::unique_ptr<Face> Open(const std::filesystem::path& file, int index = 0) {
    auto face = std::make_unique<Face>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    face->library_.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &outlines) != 0) return nullptr;
    face->outlines_.reset(outlines);

    // HarfBuzz counts references: the font holds on to the face and the face to the blob, so both
    // locals can let go at the end.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index));
    // A new HarfBuzz font is scaled to its units per em, so its measures come in font units, as
    // PerEm expects.
    face->metrics_.reset(hb_font_create(tables.get()));
    // FreeType knows it only for outlines, and emoji are pictures.
    face->unitsPerEm_ = static_cast<float>(std::max(1u, hb_face_get_upem(tables.get())));
    // Needs metrics_ and unitsPerEm_, so it comes after both.
    face->capHeight_ = face->TopOf(U'H');
    return face;
  }

  float LineHeight() const { return PerEm(outlines_->height); }
  float CapHeight() const { return capHeight_; }

  bool Draws(char32_t character) const {
    // Index 0 is the box for missing glyphs. The narrow space counts as missing even where the
    // face has it, so that Shown replaces it.
    return FT_Get_Char_Index(outlines_.get(), character) != 0 && character != NarrowSpace;
  }
  bool IsColored() const { return FT_HAS_COLOR(outlines_.get()); }

  // Glyph ids in this face are `face` above their index.
  Font::Shaping Shape(int face, std::u32string_view characters) const {
    Font::Shaping shaping{.Advances = std::vector<float>(characters.size(), 0.f)};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), reinterpret_cast<const hb_codepoint_t*>(characters.data()),
                             static_cast<int>(characters.size()), 0, static_cast<int>(characters.size()));
    // Takes script and direction from the characters, so a run should hold one script only.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(metrics_.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
      // A cluster is the index of the first character that the glyph stands for. The run must not
      // be empty, or size() - 1 would wrap around; Font::Shape turns empty runs away.
      const std::size_t cluster = std::min<std::size_t>(glyphs[i].cluster, characters.size() - 1);
      // The sum of the cluster's advances so far. A letter 0.6 wide and then a mark with offset
      // -0.1 in the same cluster get offsets 0 and 0.5. Characters merged into an earlier one's
      // glyph keep an advance of 0.
      float& pen = shaping.Advances[cluster];
      // After shaping, `codepoint` holds a glyph index and no longer a character.
      shaping.Glyphs.push_back(
          {.Glyph = static_cast<GlyphId>(face) << FaceShift | (glyphs[i].codepoint & 0xFFFF),
           .Character = cluster,
           .Offset = {pen + PerEm(positions[i].x_offset), PerEm(positions[i].y_offset)},
           .Colored = IsColored()});
      pen += PerEm(positions[i].x_advance);
    }
    return shaping;
  }

  GlyphId GlyphIdOf(char32_t character) const {
    return IsOwnReplacement(character) ? OwnReplacementGlyph : GlyphOf(character);
  }

  float Advance(char32_t character) {
    // The bearing counts on both sides: 1.1 + 2 * 0.08 is 1.26 cap heights, or 0.88 of the font
    // size where capitals are 0.7 high.
    if (IsOwnReplacement(character)) return (DiamondWidth + 2 * DiamondSideBearing) * capHeight_;
    const auto [entry, added] = advances_.try_emplace(character);
    // Measured only for a new entry, so a width of 0 is remembered like any other.
    if (added) entry->second = PerEm(hb_font_get_glyph_h_advance(metrics_.get(), GlyphOf(character)));
    return entry->second;
  }

  float Kerning(char32_t left, char32_t right) {
    if (IsOwnReplacement(left) || IsOwnReplacement(right)) return 0;
    // The left character fills the upper half of the key, so "AV" and "VA" have entries of their
    // own.
    const auto [entry, added] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    // ShapePair may add to advances_ but must leave kernings_ alone, since a rehash would
    // invalidate `entry`.
    if (added) entry->second = ShapePair(left, right);
    return entry->second;
  }

  GlyphPicture Rasterize(FT_UInt index, float size, float spread, float shift) {
    if (index == OwnReplacementGlyph) return DrawReplacement(size, spread, shift);
    FT_Face face = outlines_.get();
    // Passes on only whether there is a spread, because a picture has no outline to thicken.
    if (IsColored() && face->num_fixed_sizes > 0) return RasterizeInColour(index, size, spread > 0, shift);
    FT_Glyph glyph = nullptr;
    // With resolution 0 FreeType assumes 72 dpi, where a point is a pixel. Hinting is off because
    // it would pull the shapes away from the unhinted measures and from the fractional shift.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
      return {};
    }
    if (spread > 0) Thicken(glyph, spread);
    FT_Vector origin{ToFixed(shift), 0};
    // On success this frees the outline and puts the bitmap in `glyph`; on failure the outline
    // stays. Ownership is therefore taken only afterwards, of whichever is left.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
  }

 private:
  // In a font with 1000 units per em, 600 units are 0.6 of the font size.
  float PerEm(int fontUnits) const { return static_cast<float>(fontUnits) / unitsPerEm_; }

  bool IsOwnReplacement(char32_t character) const {
    return character == Replacement && FT_Get_Char_Index(outlines_.get(), Replacement) == 0;
  }

  // An outline pass (spread above 0) gets the diamond alone, grown by the spread.
  GlyphPicture DrawReplacement(float size, float spread, float shift) {
    // Half the width and height in pixels. The spread is added to both, so the outline pass has
    // the same centre as the fill.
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
        // Samples at pixel centres, and folds the four quarters into one. The two parts add up to
        // 1 on the diamond's edge.
        const Vec2 offset = glm::abs(Vec2{x, y} + 0.5f - centre) / half;
        // Half covered on the edge itself, then full or clear half a pixel to either side.
        const float coverage = std::clamp(0.5f + (1 - offset.x - offset.y) * toPixels, 0.f, 1.f);
        picture.Pixels.At(x, y).A = static_cast<std::uint8_t>(std::lround(coverage * 255));
      }
    }
    if (spread > 0) return picture;

    // The index is that of a real glyph, so this call does not come back here. The shift is left
    // out because the mark is centred on a picture that has already moved.
    const GlyphPicture mark = Rasterize(GlyphOf(U'?'), size * MarkSize, 0, 0);
    const Vec2i corner = glm::round(centre - Vec2{mark.Pixels.Size()} / 2.f);
    for (int y = 0; y < mark.Pixels.Size().y; ++y) {
      for (int x = 0; x < mark.Pixels.Size().x; ++x) {
        const Vec2i at = corner + Vec2i{x, y};
        // At small sizes rounding can push the mark's margin over the picture's border.
        if (at.x < 0 || at.y < 0 || at.x >= extent.x || at.y >= extent.y) continue;
        std::uint8_t& alpha = picture.Pixels.At(at.x, at.y).A;
        // Takes away the mark's share: an alpha of 200 under a mark of 102 becomes 200 * 153 / 255
        // = 120.
        alpha = static_cast<std::uint8_t>(alpha * (255 - mark.Pixels.At(x, y).A) / 255);
      }
    }
    return picture;
  }

  // Emoji come as pictures at a few sizes: the nearest larger one, brought to the size asked (and the
  // largest, grown, beyond them all).
  GlyphPicture RasterizeInColour(FT_UInt index, float size, bool silhouette, float shift) {
    FT_Face face = outlines_.get();
    int strike = 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      const auto ppem = [&](int at) { return face->available_sizes[at].y_ppem; };
      // While the choice is too small, anything larger replaces it; after that only a smaller one
      // that still suffices does. Of 20, 40 and 96, a size of 32 goes from 20 to 40 and stays
      // there, and a size of 200 ends at 96.
      if ((ppem(strike) < ToFixed(size) && ppem(i) > ppem(strike)) ||
          (ppem(i) >= ToFixed(size) && ppem(i) < ppem(strike)))
        strike = i;
    }
    if (FT_Select_Size(face, strike) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& source = slot->bitmap;
    // Only four-byte colour pixels can be read below; other formats give an empty picture.
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};

    Bitmap full({static_cast<int>(source.width), static_cast<int>(source.rows)});
    for (int y = 0; y < full.Size().y; ++y) {
      for (int x = 0; x < full.Size().x; ++x) {
        const std::uint8_t* bgra = source.buffer + y * source.pitch + x * 4;
        const int alpha = bgra[3];
        // FreeType gives them premultiplied.
        const auto straight = [&](std::uint8_t channel) {
          if (silhouette) return std::uint8_t{255};
          // A channel of 64 at alpha 128 becomes 127. The cap at 255 keeps a channel above its
          // alpha from wrapping round in a byte.
          return alpha == 0 ? std::uint8_t{0}
                            : static_cast<std::uint8_t>(std::min(255, channel * 255 / alpha));
        };
        full.At(x, y) = {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]),
                         static_cast<std::uint8_t>(alpha)};
      }
    }
    // Relative to the strike just selected: size 24 from a strike of 96 gives 0.25, so 100 pixels
    // become 25.
    const float scale = size / (static_cast<float>(face->size->metrics.y_ppem));
    const Vec2i shown = glm::max(Vec2i{1}, Vec2i(glm::round(Vec2{full.Size()} * scale)));
    const Bitmap pixels = full.Shrunk(shown);

    // The strike's bearings shrink or grow with its pixels and then make room for the margin. The
    // shift is rounded in, so it moves a coloured glyph by whole pixels only.
    GlyphPicture picture{Bitmap(shown + 2, {255, 255, 255, 0}),
                         {static_cast<int>(std::lround(slot->bitmap_left * scale + shift)) - 1,
                          static_cast<int>(std::lround(slot->bitmap_top * scale)) + 1}};
    for (int y = 0; y < shown.y; ++y) {
      for (int x = 0; x < shown.x; ++x) picture.Pixels.At(x + 1, y + 1) = pixels.At(x, y);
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
    // Zeroed, so that a glyph without extents has its top at 0.
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(metrics_.get(), GlyphOf(character), &extents);
    return PerEm(extents.y_bearing);
  }

  float ShapePair(char32_t left, char32_t right) {
    const std::array<hb_codepoint_t, 2> pair{Shown(left), Shown(right)};
    // A ligature would merge the pair into one glyph and leave no advance to compare.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    // Set by hand so that the left character's glyph comes first, whatever the characters are.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(metrics_.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // If shaping replaced the left glyph, its advance cannot be compared with the plain one, so
    // the pair counts as unkerned.
    if (count != pair.size() || glyphs[0].codepoint != GlyphOf(left)) return 0;
    // Kerning shows as a change in the left glyph's advance: 0.62 before a V against 0.70 alone
    // gives -0.08.
    return PerEm(hb_buffer_get_glyph_positions(buffer.get(), nullptr)[0].x_advance) - Advance(left);
  }

  void Thicken(FT_Glyph& glyph, float spread) const {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph keeps its own shape and is still drawn.
    if (FT_Stroker_New(library_.get(), &stroker) != 0) return;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, which is the shape grown by the spread and not a ring around
    // it. The old glyph is freed and `glyph` points to the new one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  }

  // Declared first so that it is destroyed last: closing the library also closes its faces, and
  // outlines_ has to be released before that.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  Owned<FT_FaceRec, FT_Done_Face> outlines_;
  Owned<hb_font_t, hb_font_destroy> metrics_;
  float unitsPerEm_ = 1;
  float capHeight_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

// Opens each face once, on the first character that needs it.
class Font::Fallbacks {
 public:
  explicit Fallbacks(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Face* Get(int face) {
    // No value means not tried yet, and a null pointer means tried and failed, so a bad file is
    // opened and logged just once. Faces count from 1; 0 would throw here.
    std::optional<std::unique_ptr<Face>>& slot = faces_.at(face - 1);
    if (!slot) {
      const FallbackFile& file = FallbackFiles.at(face - 1);
      slot = Face::Open(folder_ / file.Name, file.Index);
      if (!*slot) log::Warning("The font {} is missing or damaged", (folder_ / file.Name).string());
    }
    return slot->get();
  }

  bool Has(int face, char32_t character) {
    Face* const found = Get(face);
    return found && found->Draws(character);
  }

  int Find(char32_t character) {
    // The entry starts at 0, so a character that no face has is remembered too. Has leaves found_
    // alone, which keeps `known` valid during the search.
    const auto [known, added] = found_.try_emplace(character, 0);
    if (!added) return known->second;
    const int likely = LikelyFace(character);
    if (Has(likely, character)) return known->second = likely;
    // Opens faces as it goes, so a character that none of them has loads them all, once.
    for (int face = Sans; face < FallbackEnd; ++face) {
      if (face != likely && Has(face, character)) return known->second = face;
    }
    return 0;
  }

 private:
  std::filesystem::path folder_;
  std::array<std::optional<std::unique_ptr<Face>>, FallbackFiles.size()> faces_;
  std::unordered_map<char32_t, int> found_;
};

Font::Font(const std::filesystem::path& file, const std::filesystem::path& fallbacks)
    : face_(Face::Open(file)),
      fallbacks_(fallbacks.empty() ? nullptr : std::make_unique<Fallbacks>(fallbacks)) {
  if (!face_) log::Error("The font {} is missing or damaged", file.string());
}

// Stands here because the unique pointers need the complete Face and Fallbacks, which the header
// only declares.
Font::~Font() = default;

float Font::LineHeight() const { return face_ ? face_->LineHeight() : FallbackLineHeight; }
float Font::CapHeight() const { return face_ ? face_->CapHeight() : FallbackCapHeight; }
float Font::Advance(char32_t character) const { return face_ ? face_->Advance(character) : FallbackAdvance; }
float Font::Kerning(char32_t left, char32_t right) const { return face_ ? face_->Kerning(left, right) : 0; }
GlyphId Font::GlyphOf(char32_t character) const { return face_ ? face_->GlyphIdOf(character) : 0; }

bool Font::Draws(char32_t character) const {
  if (!face_) return false;
  if (face_->Draws(character) || IsIgnorable(character) || character == Replacement) return true;
  // A space or control character that the typeface lacks gets face 0 and so counts as not drawn.
  return FaceFor(character) > 0;
}

// The order of the checks matters. A mark follows its base first, then a wish for an emoji beats
// the typeface, and only what is left is searched for. The digit 5 before a key cap goes to Emoji
// although the typeface has it, and the key cap then follows through `previous`.
int Font::FaceFor(char32_t character, int previous, char32_t next) const {
  if (!face_ || !fallbacks_) return 0;
  // Ignorable characters stay even if that face lacks them, since moving a joiner to another face
  // would break the run it joins.
  if (previous > 0 && Clings(character) && (IsIgnorable(character) || fallbacks_->Has(previous, character)))
    return previous;
  // Else the sign would show beside an empty key, or plain where an emoji is asked for.
  if ((next == EmojiSelector || next == KeyCap) && !Clings(character) && fallbacks_->Has(Emoji, character))
    return Emoji;
  // Spaces that the typeface lacks show as its own; so does damaged text, as its own sign.
  if (face_->Draws(character) || utf8::IsWhiteSpace(character) || character < U' ' ||
      character == Replacement || IsIgnorable(character))
    return 0;
  return fallbacks_->Find(character);
}

Font::Shaping Font::Shape(int face, std::u32string_view characters) const {
  // Face 0 is not shaped here. It gets zero advances and no glyphs, as do an empty run and a face
  // that cannot be opened.
  Face* const found = face > 0 && fallbacks_ && !characters.empty() ? fallbacks_->Get(face) : nullptr;
  if (!found) return {.Advances = std::vector<float>(characters.size(), 0.f)};
  return found->Shape(face, characters);
}

GlyphPicture Font::Rasterize(GlyphId glyph, float size, float spread, float shift) const {
  // 0x20005 splits into face 2 and index 5. An id from an unreadable typeface is 0, which leads to
  // an empty picture.
  const int face = static_cast<int>(glyph >> FaceShift);
  const FT_UInt index = glyph & 0xFFFF;
  if (face == 0) return face_ ? face_->Rasterize(index, size, spread, shift) : GlyphPicture{};
  Face* const found = fallbacks_ ? fallbacks_->Get(face) : nullptr;
  return found ? found->Rasterize(index, size, spread, shift) : GlyphPicture{};
}

}  // namespace lorvane::inline engine
