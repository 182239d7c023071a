// The full-screen views.
#pragma once

#include <string_view>

namespace lorvane::contracts {

// None comes first and so is zero, which is also what a value-initialised id holds.
enum class ViewEntityId {
  None,
  Home,
  Game,
  Shop,
  Collection,
  DailyPuzzleCalendar,
  Badges,
  ChapterSelection,
  LevelSelection,
  EndOfGame,
  DailyEndOfGame,
  Leaderboard,
  Avatar,
  Team,
  League,
};

std::string_view NameOf(ViewEntityId id);

}  // namespace lorvane::contracts
