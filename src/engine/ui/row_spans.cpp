/*
 * Stores each row's start plus one closing entry, so lengths are differences, lookup is a binary
 * search, and a resized row shifts all later starts.
 */
#include "engine/ui/row_spans.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace lorvane::inline engine {
namespace {

constexpr double Negligible = 0.01;

}  // namespace

void RowSpans::Reset(int count, float length, float spacing) {
  spacing_ = spacing;
  starts_.resize(static_cast<std::size_t>(std::max(count, 0)) + 1);
  for (std::size_t row = 0; row < starts_.size(); ++row) {
    starts_[row] = static_cast<double>(row) * (length + spacing);
  }
}

int RowSpans::RowAt(double position) const {
  // With starts 0, 50 and 100, position 50 gives row 1, and 45 gives row 0 even if it lies in the
  // gap.
  const auto after = std::ranges::upper_bound(starts_, position);
  return std::clamp(static_cast<int>(after - starts_.begin()) - 1, 0, Count() - 1);
}

double RowSpans::SetLength(int row, float length) {
  const double growth = length - Length(row);
  // Ignoring tiny differences keeps rounding from being reported as a change on every pass.
  if (std::abs(growth) < Negligible) return 0;
  for (double& start : std::span(starts_).subspan(static_cast<std::size_t>(row) + 1)) start += growth;
  return growth;
}

}  // namespace lorvane::inline engine
