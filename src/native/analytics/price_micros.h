// Prices as analytics counts them.
#pragma once

#include <cstdint>
#include <string_view>

namespace lorvane::native {

// "0.99" gives 990000. Exact, with halves going to the even neighbour. Throws std::invalid_argument for
// anything but decimal digits with at most one point, and std::overflow_error for a price too large.
std::int64_t PriceToMicros(std::string_view price);

}  // namespace lorvane::native
