// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lorvane::inline engine {

struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  // Color::Hex(0x17696B)
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  // Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator*(Color other) const {
    return {R * other.R, G * other.G, B * other.B, A * other.A};
  }
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
          from.A + (to.A - from.A) * t};
}

// Two colours blended from top to bottom. A plain colour converts to it.
struct Gradient {
  Color Top, Bottom;

  constexpr Gradient() = default;
  constexpr Gradient(Color color) : Top(color), Bottom(color) {}
  constexpr Gradient(Color top, Color bottom) : Top(top), Bottom(bottom) {}
  // `height` is 0 at the bottom and 1 at the top.
  constexpr Color At(float height) const { return Lerp(Bottom, Top, height); }
  bool operator==(const Gradient&) const = default;
};

}  // namespace lorvane::inline engine
