/*
 * Splits a command line from the front: Rest takes what is left, and Word and Number build on it,
 * so a missing word fails in one place.
 */
#include "driver/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "driver/driver.h"

namespace lorvane::driver {
namespace {

// Far beyond any window or any wait, and safe to convert to whole numbers.
constexpr double LargestNumber = 1e10;

std::string_view SkipBlanks(std::string_view text) {
  // In text that is all blanks the search gives npos, and the limit turns that into an empty rest
  // instead of an exception.
  return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(SkipBlanks(line)) {
  if (rest_.ends_with('\r')) rest_.remove_suffix(1);
}

std::string_view Arguments::Rest() {
  if (AtEnd()) throw DriverError("a word is missing");
  return std::exchange(rest_, {});
}

std::string_view Arguments::Word() {
  const std::string_view text = Rest();
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  rest_ = SkipBlanks(text.substr(word.size()));
  return word;
}

double Arguments::Number() {
  const std::string_view word = Word();
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars accepts "nan", which fails the negated comparison, and stops early at "12px", which
  // the check of the end refuses.
  if (error != std::errc{} || end != word.end() || !(std::abs(number) <= LargestNumber)) {
    throw DriverError(fmt::format("{} is not a usable number", word));
  }
  return number;
}

Vec2 Arguments::Point() {
  const double x = Number();
  return {x, Number()};
}

}  // namespace lorvane::driver
