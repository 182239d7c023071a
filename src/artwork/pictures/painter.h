// Turns the sources of pictures into PNG files.
#pragma once

#include <filesystem>
#include <span>

#include "artwork/pictures/picture.h"

namespace lorvane::artwork {

// Writes "<output>/<address>.png" for each picture. Throws when one cannot be drawn or comes out blank.
void PaintPictures(std::span<const Picture> pictures, const std::filesystem::path& emojiFont,
                   const std::filesystem::path& output);

}  // namespace lorvane::artwork
