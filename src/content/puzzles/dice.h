// Seeded draws that are the same with every standard library, whose own distributions and shuffles differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace lorvane::content {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // From 0 to `count` - 1.
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace lorvane::content
