// Reads a label's text into letters and inline pictures.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace lorvane::inline engine {

class InlinePictures;

struct TextCell {
  // 0 for a picture.
  char32_t Character = 0;
  // Replaces the label's colour.
  std::optional<Color> Tint;
  Sprite Picture;
};

std::vector<TextCell> ReadPlainText(std::string_view text);
// Anything in angle brackets that is not a known tag is ordinary text.
std::vector<TextCell> ReadMarkup(std::string_view text, const InlinePictures& pictures);

}  // namespace lorvane::inline engine
