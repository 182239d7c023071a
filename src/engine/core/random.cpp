/*
 * Advances one 64-bit state by a fixed step and scrambles a copy of it for each draw. Ranges,
 * fractions and GUIDs are built on NextBits, so the state alone decides what comes next.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

#include <fmt/format.h>

namespace lorvane::inline engine {

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

// SplitMix64.
std::uint64_t Random::NextBits() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int maxExclusive) {
  // Widened first, as the span of two ints can exceed an int: -2000000000 to 2000000000 is
  // 4000000000.
  const std::int64_t count = maxExclusive > min ? std::int64_t{maxExclusive} - min : 0;
  return static_cast<int>(min + static_cast<std::int64_t>(Index(static_cast<std::size_t>(count))));
}

// Out of 64 bits, the remainder's bias is far too small to observe.
std::size_t Random::Index(std::size_t count) {
  // Drawn before the test, so that an empty range also uses up its draw.
  const std::uint64_t bits = NextBits();
  return count == 0 ? 0 : bits % count;
}

double Random::Value() {
  constexpr int MantissaBits = 53;
  // The top 53 bits fit a double exactly; the largest result is 1 - 2^-53.
  return std::ldexp(static_cast<double>(NextBits() >> (64 - MantissaBits)), -MantissaBits);
}

float Random::Between(float from, float to) { return std::lerp(from, to, static_cast<float>(Value())); }

std::string Random::NewGuid() {
  constexpr std::uint64_t VersionMask = 0xF000, Version4 = 0x4000, Variant = 1ULL << 63;
  const std::uint64_t high = (NextBits() & ~VersionMask) | Version4;
  // The shift clears the top two bits and Variant sets the first, so this half begins with 8, 9, a
  // or b.
  const std::uint64_t low = (NextBits() >> 2) | Variant;
  std::string guid = fmt::format("{:016x}{:016x}", high, low);
  for (const std::size_t dash : {8U, 13U, 18U, 23U}) guid.insert(dash, 1, '-');
  return guid;
}

}  // namespace lorvane::inline engine
