/*
 * Brings pictures from files or memory into one pixel layout, shrinks them, and writes them out as
 * PNG. Both ways of loading end in FromSurface, which copies SDL's pixels into a Bitmap, so
 * nothing of SDL's outlives the call. Shrinking works out for each target column and row which
 * source pixels it covers, then blends them weighted by area and opacity. Loading reports failure
 * as an empty optional, saving as false.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <SDL_image.h>
#include <glm/vector_relational.hpp>

namespace lorvane::inline engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of `loaded`, which may be null after a failed load, and frees it on every way
// out.
std::optional<Bitmap> FromSurface(SDL_Surface* loaded) {
  const Surface original(loaded, SDL_FreeSurface);
  if (!original) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};

  Bitmap bitmap({rgba->w, rgba->h});
  // SDL may pad its rows while a Bitmap's rows are packed, so the copy is told the row length of
  // each side.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.BytesPerRow());
  return bitmap;
}

// A sum of pixels whose colours count by their opacity.
struct Blend {
  float R = 0, G = 0, B = 0, A = 0;

  void Add(Pixel pixel, float weight) {
    const float alpha = pixel.A * weight;
    R += pixel.R * alpha;
    G += pixel.G * alpha;
    B += pixel.B * alpha;
    A += alpha;
  }

  // Dividing by the summed opacity brings back straight alpha. Half an opaque red pixel and half a
  // clear one give A = 127.5 and R / A = 255, so full red at alpha 128, not a darkened red. With
  // no opacity there is no colour to recover, and the division would be by zero.
  Pixel Result() const {
    if (A <= 0) return {};
    const auto round = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f)); };
    return {round(R / A), round(G / A), round(B / A), round(A)};
  }
};

// The source pixels that one target pixel covers along an axis, with the share of each.
struct Footprint {
  int First = 0;
  std::vector<float> Weights;
};

// For `count` target pixels from `first`, of `targetLength` in all.
std::vector<Footprint> Footprints(int sourceLength, int targetLength, int first, int count) {
  // Shrinking 5 pixels to 2 makes a step of 2.5: the first target takes pixels 0 to 2 with weights
  // 0.4, 0.4 and 0.2, the second pixels 2 to 4 with 0.2, 0.4 and 0.4.
  const double step = static_cast<double>(sourceLength) / targetLength;
  std::vector<Footprint> footprints;
  for (int target = first; target < first + count; ++target) {
    const double from = target * step;
    // The limit keeps a rounding error in the last footprint from reaching a pixel past the end.
    const double to = std::min<double>(from + step, sourceLength);
    Footprint& footprint = footprints.emplace_back(Footprint{static_cast<int>(from)});
    for (int source = footprint.First; source < to; ++source) {
      const double covered = std::min<double>(to, source + 1) - std::max<double>(from, source);
      footprint.Weights.push_back(static_cast<float>(covered / step));
    }
  }
  return footprints;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto channel = [](float value) {
    // Out of range values are clamped and NaN becomes 0, as it fails the comparison. 0.5 gives
    // 128.
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
  };
  return {channel(color.R), channel(color.G), channel(color.B), channel(color.A)};
}

Bitmap::Bitmap(Vec2i size, Pixel fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x * size.y), fill) {}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  // The decoder would set itself up on first use, which two threads must not do at once.
  [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
  return FromSurface(IMG_Load(file.c_str()));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) return {};
  // SDL_TRUE has the loader close the stream. The bytes are read in place, and need to last only
  // for this call.
  return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // SDL only reads the pixels, but has no surface of constant ones.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), size_.x, size_.y, 32,
                                                           BytesPerRow(), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool PixelArea::Contains(const PixelArea& other) const {
  return glm::all(glm::lessThanEqual(Corner, other.Corner)) &&
         glm::all(glm::lessThanEqual(other.End(), End()));
}

// An empty area still counts by its corner, so joining with a default one stretches the result to
// (0, 0).
PixelArea PixelArea::With(const PixelArea& other) const {
  const Vec2i corner = glm::min(Corner, other.Corner);
  return {corner, glm::max(End(), other.End()) - corner};
}

Bitmap Bitmap::Shrunk(Vec2i size) const {
  if (size == size_) return *this;
  return Shrunk(size, {{0, 0}, size});
}

// `part` is measured in pixels of the shrunk picture, not of this one, and must lie within `size`,
// or the footprints would reach outside the source.
Bitmap Bitmap::Shrunk(Vec2i size, const PixelArea& part) const {
  Bitmap result(part.Size);
  Pixel* target = result.Data();
  if (size == size_) {
    for (int y = 0; y < part.Size.y; ++y, target += part.Size.x)
      std::copy_n(&At(part.Corner.x, part.Corner.y + y), part.Size.x, target);
    return result;
  }
  // The columns are the same for every row, so they are worked out once.
  const std::vector<Footprint> columns = Footprints(size_.x, size.x, part.Corner.x, part.Size.x);
  for (const Footprint& row : Footprints(size_.y, size.y, part.Corner.y, part.Size.y)) {
    for (const Footprint& column : columns) {
      Blend blend;
      int y = row.First;
      for (const float rowWeight : row.Weights) {
        const Pixel* source = &At(column.First, y++);
        for (const float columnWeight : column.Weights) blend.Add(*source++, rowWeight * columnWeight);
      }
      *target++ = blend.Result();
    }
  }
  return result;
}

// Works in place, yet colour spreads by one pixel only: filled pixels keep alpha 0, and the search
// takes only neighbours with more than that. A clear pixel with no visible neighbour ends up black
// and clear.
void Bitmap::BleedEdges() {
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      if (At(x, y).A != 0) continue;
      Pixel strongest;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, size_.y - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, size_.x - 1); ++nx) {
          // On equal alpha the first neighbour found wins, going from the top left.
          if (At(nx, ny).A > strongest.A) strongest = At(nx, ny);
        }
      }
      At(x, y) = {strongest.R, strongest.G, strongest.B, 0};
    }
  }
}

}  // namespace lorvane::inline engine
