// Reads a command line word by word. Whatever is missing or malformed is a DriverError.
#pragma once

#include <string_view>

#include "engine/core/seconds.h"
#include "engine/render/geometry.h"

namespace lorvane::driver {

class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool AtEnd() const { return rest_.empty(); }
  std::string_view Word();
  // All that is left, spaces included.
  std::string_view Rest();
  double Number();
  Seconds Duration() { return Seconds{Number()}; }
  Vec2 Point();

 private:
  std::string_view rest_;
};

}  // namespace lorvane::driver
