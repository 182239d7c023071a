/*
 * Paints a list of pictures into PNG files, one for each address. Each picture gets a transparent
 * Cairo surface of its own, on which its SVG drawing and then its emoji are laid, whichever of
 * them it has. The emoji font is opened once and shared by the whole run. Failures reported by the
 * C libraries become exceptions, to which the outermost loop adds the picture's address. The first
 * failure ends the run, and files already written stay.
 */
#include "artwork/pictures/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "artwork/owned.h"

namespace lorvane::artwork {
namespace {

namespace fs = std::filesystem;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Glyph = Owned<SDL_Surface, SDL_FreeSurface>;

// Fully transparent pixels are all zero bytes when alpha is premultiplied, while opaque black
// still has its alpha byte set and so is not blank.
bool IsBlank(const void* pixels, int byteCount) {
  const std::span bytes(static_cast<const unsigned char*>(pixels), static_cast<std::size_t>(byteCount));
  return std::ranges::all_of(bytes, [](unsigned char byte) { return byte == 0; });
}

class EmojiFont {
 public:
  explicit EmojiFont(const fs::path& file) : font_(TTF_OpenFont(file.c_str(), 0)) {
    if (!font_) throw std::runtime_error(TTF_GetError());
  }

  // Colour glyphs arrive with premultiplied alpha, which is how Cairo takes them.
  Glyph Render(const std::string& emoji) const {
    Glyph glyph(TTF_RenderUTF8_Blended(font_.get(), emoji.c_str(), {255, 255, 255, 255}));
    if (!glyph) throw std::runtime_error(TTF_GetError());
    // Emoji that the font cannot join into one come out side by side. At a height of 100 a width
    // up to 150 passes, while two of 100 each make 200 and are refused.
    const bool isSeveral = glyph->w > glyph->h * 3 / 2;
    if (isSeveral || IsBlank(glyph->pixels, glyph->pitch * glyph->h)) {
      throw std::runtime_error(fmt::format("\"{}\" is not one emoji of the font", emoji));
    }
    return glyph;
  }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  // Declared before the font, so that SDL_ttf is started before the font is opened and shut down
  // only after it is closed.
  Library library_;
  // The font holds bitmaps of one size only, which size 0 selects.
  Owned<TTF_Font, TTF_CloseFont> font_;
};

// Takes over the error and frees it, also when it throws, as the exception has its own copy of the
// message. Null means success and does nothing, so the caller's pointer is still null for the next
// call, as GLib requires.
void ThrowIfSet(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  if (owned) throw std::runtime_error(owned->message);
}

void DrawSvg(cairo_t* context, const Picture& picture) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(picture.Drawing.c_str(), &error));
  ThrowIfSet(error);
  // Sets the colour on the root element, from where the parts drawn in currentColor inherit it.
  // With no colour given, the drawing keeps its own.
  if (!picture.Color.empty()) {
    const std::string style = fmt::format("svg {{ color: {} }}", picture.Color);
    rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(style.data()), style.size(),
                               &error);
    ThrowIfSet(error);
  }
  // The area is in the picture's units; the context's scale turns them into pixels, so the vectors
  // are drawn at full density and not enlarged afterwards.
  const RsvgRectangle area{0, 0, static_cast<double>(picture.Width), static_cast<double>(picture.Height)};
  rsvg_handle_render_document(svg.get(), context, &area, &error);
  ThrowIfSet(error);
}

void DrawCentred(cairo_t* context, const SDL_Surface& glyph, const Picture& picture) {
  // Cairo draws from the glyph's own pixels without copying them, so the glyph must outlive the
  // painting.
  const Surface source(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(glyph.pixels), CAIRO_FORMAT_ARGB32, glyph.w, glyph.h, glyph.pitch));
  // Whole pixels keep the bitmap sharp.
  const int left = (picture.Width - glyph.w) / 2;
  // A glyph of 136 in a picture of 160 starts at 12. One larger than the picture gets a negative
  // offset and loses its edges.
  const int top = (picture.Height - glyph.h) / 2;
  cairo_set_source_surface(context, source.get(), left, top);
  cairo_paint(context);
}

void Paint(const Picture& picture, const EmojiFont& font, const fs::path& file) {
  // Rounds to the nearest pixel: 33 units at a density of 1.5 are 49.5, which gives 50.
  const auto pixels = [&](int units) { return static_cast<int>(std::lround(units * picture.Density)); };
  const int height = pixels(picture.Height);
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(picture.Width), height));
  const Context context(cairo_create(surface.get()));
  cairo_scale(context.get(), picture.Density, picture.Density);

  if (!picture.Drawing.empty()) DrawSvg(context.get(), picture);
  if (!picture.Emoji.empty()) DrawCentred(context.get(), *font.Render(picture.Emoji), picture);

  // Cairo may still hold back drawing, so it must be flushed before the bytes are read directly.
  cairo_surface_flush(surface.get());
  const int byteCount = cairo_image_surface_get_stride(surface.get()) * height;
  if (IsBlank(cairo_image_surface_get_data(surface.get()), byteCount))
    throw std::runtime_error("draws nothing");

  // An address with a slash leads into a subfolder, which has to exist before Cairo can write
  // there. This comes after the blank check, so a picture that draws nothing leaves no file.
  fs::create_directories(file.parent_path());
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

void PaintPictures(std::span<const Picture> pictures, const fs::path& emojiFont, const fs::path& output) {
  const EmojiFont font(emojiFont);
  for (const Picture& picture : pictures) {
    try {
      Paint(picture, font, output / (picture.Address + ".png"));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", picture.Address, error.what()));
    }
  }
}

}  // namespace lorvane::artwork
