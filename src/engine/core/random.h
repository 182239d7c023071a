// Seedable random numbers for play. A seed gives the same sequence on every compiler; not for secrets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lorvane::inline engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // A seed that differs from run to run.
  static std::uint64_t FreshSeed();

  // Each of these four takes exactly one draw.
  std::uint64_t NextBits();
  // In [min, maxExclusive); min when that is empty.
  int Range(int min, int maxExclusive);
  // In [0, count); 0 when count is 0.
  std::size_t Index(std::size_t count);
  // In [0, 1).
  double Value();

  // Anywhere from one end to the other.
  float Between(float from, float to);

  // A version 4 GUID in its 36-character lower-case form.
  std::string NewGuid();

  bool operator==(const Random&) const = default;

 private:
  std::uint64_t state_;
};

// Draws for looks alone: idle wobbles, twinkles, swings. Kept apart from play's draws, so that what a screen
// shows never changes what a level deals or a reward picks.
class SceneryRandom : public Random {
 public:
  using Random::Random;
};

}  // namespace lorvane::inline engine
