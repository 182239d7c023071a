// What the folders of assets/art hold: drawings in SVG, and emoji listed in a manifest.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace lorvane::artwork {

struct Picture {
  std::string Address;
  // Empty for a bare emoji; for a framed one, the frame.
  std::filesystem::path Drawing;
  std::string Emoji;
  // What `currentColor` stands for in a frame.
  std::string Color;
  // In canvas units.
  int Width = 0;
  int Height = 0;
  // Pixels for each canvas unit.
  double Density = 1;
  // The left, top, right and bottom borders that do not stretch, or none.
  std::vector<int> Slice;
};

// The pictures of one folder, by address. Throws, naming the file, when a source is unsound.
std::vector<Picture> ListPictures(const std::filesystem::path& folder);

// The size and borders of every picture in the folders under `art`, as the game reads them.
Json IndexPictures(const std::filesystem::path& art);

}  // namespace lorvane::artwork
