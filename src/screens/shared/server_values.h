// What the tournament and the league make of the server's numbers, dates and texts.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "contracts/tournament/leaderboard_state.h"

namespace lorvane::screens {

// To the nearest point, halves to even. Throws std::overflow_error for what is no 32-bit number.
int RoundScore(double score);

// From {"c": coins, "e": extra}. An empty text is no reward; a malformed one throws JsonError.
contracts::LeaderboardReward ReadReward(std::string_view text);

// "MAR 2026", in the device's culture. Throws std::out_of_range for a date beyond the calendar.
std::string GetSeasonName(std::chrono::sys_seconds startDate);

}  // namespace lorvane::screens
