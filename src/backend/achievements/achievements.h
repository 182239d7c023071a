// The game's achievements, each by its role: the key of its id in the setting "achievement_ids".
#pragma once

#include <array>
#include <string_view>

namespace lorvane::backend::achievement {

// A threshold and the achievement it earns. GamesServiceController::UnlockAt looks for a value
// equal to At, so a number between two thresholds unlocks nothing.
struct Milestone {
  int At;
  std::string_view Role;
};

// Named apart from the table because the controller also reveals this one before unlocking it.
inline constexpr std::string_view LastLevels = "levels_5000";
inline constexpr std::string_view DailyChallenge = "daily_challenge";
inline constexpr std::string_view Podium = "podium";
inline constexpr std::string_view FullMonth = "full_month";

// By the index of the completed level.
inline constexpr std::array<Milestone, 9> Levels{{{0, "first_level"},
                                                  {9, "levels_10"},
                                                  {49, "levels_50"},
                                                  {99, "levels_100"},
                                                  {249, "levels_250"},
                                                  {499, "levels_500"},
                                                  {999, "levels_1000"},
                                                  {2499, "levels_2500"},
                                                  {4999, LastLevels}}};

// These count from 1, unlike the level indexes, where 9 is the tenth level. Restoring saved
// progress skips the first entry of Levels and Categories, so the one earned only in play must
// stay in front.
inline constexpr std::array<Milestone, 4> Categories{
    {{1, "first_category"}, {5, "categories_5"}, {20, "categories_20"}, {50, "categories_50"}}};
inline constexpr std::array<Milestone, 2> WordLengths{{{6, "six_letter_word"}, {7, "seven_letter_word"}}};
inline constexpr std::array<Milestone, 2> Tournaments{{{1, "first_tournament"}, {10, "tournaments_10"}}};
// Matched at sign-in against the current run of days.
inline constexpr std::array<Milestone, 1> DaysInARow{{{7, "seven_days_in_a_row"}}};

}  // namespace lorvane::backend::achievement
