// Pixels in memory: decoding, resampling and saving them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/geometry.h"

namespace lorvane::inline engine {

// Straight alpha.
struct Pixel {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

// A part of a bitmap, in pixels from its top left.
struct PixelArea {
  Vec2i Corner{0};
  Vec2i Size{0};

  Vec2i End() const { return Corner + Size; }
  bool Contains(const PixelArea& other) const;
  // The least area that holds both.
  PixelArea With(const PixelArea& other) const;
  bool operator==(const PixelArea&) const = default;
};

// Rows run from the top down, as in picture files.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vec2i size, Pixel fill = {});

  static std::optional<Bitmap> Load(const std::filesystem::path& file);
  static std::optional<Bitmap> Decode(std::string_view bytes);
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  Vec2i Size() const { return size_; }
  bool IsEmpty() const { return pixels_.empty(); }
  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }
  int BytesPerRow() const { return size_.x * static_cast<int>(sizeof(Pixel)); }

  // Averages by area, so that thin strokes survive any reduction.
  Bitmap Shrunk(Vec2i size) const;
  // Only `part` of it shrunk to `size`: the same pixels as that part of the whole shrunk.
  Bitmap Shrunk(Vec2i size, const PixelArea& part) const;
  // Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
  void BleedEdges();

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_.x + x); }

  Vec2i size_{0};
  std::vector<Pixel> pixels_;
};

}  // namespace lorvane::inline engine
