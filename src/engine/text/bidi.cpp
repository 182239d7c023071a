/*
 * Asks ICU for the direction of single letters and for the order in which a line's letters show
 * from left to right. `OrderOf` widens the line to UTF-16, notes which letter each unit came from,
 * and folds ICU's answer per unit back into one entry per letter.
 */
#include "engine/text/bidi.h"

#include <memory>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace lorvane::inline engine::bidi {

bool RunsRightToLeft(char32_t letter) {
  switch (u_charDirection(static_cast<UChar32>(letter))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE: return true;
    default: return false;
  }
}

// Embedding, override and isolate marks give nothing here although `RunsRightToLeft` accepts them,
// since they are not letters with a direction of their own.
std::optional<bool> StrongDirection(char32_t letter) {
  const UCharDirection direction = u_charDirection(static_cast<UChar32>(letter));
  if (direction == U_LEFT_TO_RIGHT) return false;
  if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
  return std::nullopt;
}

std::optional<LineOrder> OrderOf(std::u32string_view line, bool rightToLeftParagraph) {
  // A right-to-left paragraph goes on even without such letters, because its base direction alone
  // can move things: "abc!" shows as "!abc".
  if (!rightToLeftParagraph && std::ranges::none_of(line, RunsRightToLeft)) return std::nullopt;

  // ICU works in UTF-16: each unit remembers its letter.
  std::u16string units;
  std::vector<std::size_t> letterOf;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto letter = static_cast<UChar32>(line[i]);
    if (U_IS_BMP(letter)) {
      units.push_back(static_cast<char16_t>(letter));
    } else {
      units.push_back(U16_LEAD(letter));
      units.push_back(U16_TRAIL(letter));
    }
    // Fills only the slots just added, so a plain letter followed by one beyond the BMP gives {0,
    // 1, 1}.
    letterOf.resize(units.size(), i);
  }
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(
      ubidi_openSized(static_cast<int32_t>(units.size()), 0, &error), &ubidi_close);
  // ICU keeps a pointer to the units instead of a copy, so they must stay unchanged for as long as
  // `bidi` is read.
  ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), rightToLeftParagraph ? 1 : 0,
                nullptr, &error);
  std::vector<int32_t> map(units.size());
  ubidi_getVisualMap(bidi.get(), map.data(), &error);
  // ICU calls do nothing once the code holds a failure, so one check covers all three.
  if (U_FAILURE(error)) return std::nullopt;

  LineOrder order{.RightToLeft = std::vector<bool>(line.size(), false)};
  std::vector<bool> placed(line.size(), false);
  // The map is indexed by place on screen and holds the unit shown there.
  for (const int32_t unit : map) {
    if (unit < 0) continue;
    const std::size_t letter = letterOf[unit];
    // Both halves of a surrogate pair lead to the same letter, which is placed once.
    if (placed[letter]) continue;
    placed[letter] = true;
    order.Visual.push_back(letter);
    // Odd levels run right to left, even ones left to right.
    order.RightToLeft[letter] = (ubidi_getLevelAt(bidi.get(), unit) & 1) != 0;
  }
  return order;
}

}  // namespace lorvane::inline engine::bidi
