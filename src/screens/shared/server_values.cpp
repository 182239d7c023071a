/*
 * Converts raw server values into a whole score, a reward and a season's name, throwing where a
 * value cannot be represented.
 */
#include "screens/shared/server_values.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/json_reader.h"
#include "engine/text/culture.h"
#include "engine/text/utf8.h"

namespace lorvane::screens {

int RoundScore(double score) {
  using Limits = std::numeric_limits<int>;
  const double rounded = std::nearbyint(score);
  // Checked before the cast, which is undefined outside the range. NaN fails both comparisons and
  // so throws too.
  if (rounded >= Limits::min() && rounded <= Limits::max()) return static_cast<int>(rounded);
  throw std::overflow_error(fmt::format("The score {} is out of range", score));
}

contracts::LeaderboardReward ReadReward(std::string_view text) {
  if (text.empty()) return {};
  const JsonReader reward = JsonReader::Parse(text, "reward");
  // A key left out counts as 0, so {"c": 50} is 50 coins and nothing extra.
  return {.CoinsCurrency = reward.Get("c", 0), .EventCurrency = reward.Get("e", 0)};
}

std::string GetSeasonName(std::chrono::sys_seconds startDate) {
  constexpr std::size_t MonthLetters = 3;
  // Local time decides the month: midnight UTC on 1 March is still February in New York.
  const DateTime start = ToLocalTime(DateTime::FromUnixSeconds(startDate.time_since_epoch().count()));
  const std::string month =
      Culture::Current().MonthName(std::chrono::month(static_cast<unsigned>(start.Month())));
  return fmt::format("{} {}", utf8::ToUpper(utf8::Substring(month, 0, MonthLetters)), start.Year());
}

}  // namespace lorvane::screens
