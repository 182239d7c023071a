/*
 * Turns a decimal price text into whole millionths by working on its digits, so that no binary
 * fraction enters the result. The point is removed, the digits are padded or cut to six decimals,
 * and what was cut decides the rounding.
 */
#include "native/analytics/price_micros.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace lorvane::native {

std::int64_t PriceToMicros(std::string_view price) {
  constexpr std::size_t Decimals = 6;
  // Without a point this is the length of the text, and the erase below then removes nothing. A
  // second point survives the erase and is refused as a non-digit.
  const std::size_t point = std::min(price.find('.'), price.size());
  std::string digits(price);
  digits.erase(point, 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    throw std::invalid_argument("Not a price: " + std::string(price));
  }

  const std::size_t kept = point + Decimals;
  // One digit beyond the kept ones must exist for the rounding to look at. "0.99" becomes "099"
  // and then "09900000", whose first seven digits give 990000.
  digits.resize(std::max(digits.size(), kept + 1), '0');
  std::int64_t micros = 0;
  const bool fits = std::from_chars(digits.data(), digits.data() + kept, micros).ec == std::errc{};
  const bool exactlyHalf =
      digits[kept] == '5' && digits.find_first_not_of('0', kept + 1) == std::string::npos;
  // "0.0000025" stays at 2 and "0.0000035" goes to 4, while "0.00000251" is more than half and
  // goes to 3.
  const bool roundsUp = exactlyHalf ? micros % 2 != 0 : digits[kept] >= '5';
  if (!fits || (roundsUp && micros == std::numeric_limits<std::int64_t>::max())) {
    throw std::overflow_error("The price is too large: " + std::string(price));
  }
  return micros + (roundsUp ? 1 : 0);
}

}  // namespace lorvane::native
