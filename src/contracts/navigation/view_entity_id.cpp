/*
 * Maps a view id to its name by a switch with one case per enumerator. The result views a string
 * literal, so it stays valid for the whole run.
 */
#include "contracts/navigation/view_entity_id.h"

namespace lorvane::contracts {

std::string_view NameOf(ViewEntityId id) {
  switch (id) {
    case ViewEntityId::None: return "None";
    case ViewEntityId::Home: return "Home";
    case ViewEntityId::Game: return "Game";
    case ViewEntityId::Shop: return "Shop";
    case ViewEntityId::Collection: return "Collection";
    case ViewEntityId::DailyPuzzleCalendar: return "DailyPuzzleCalendar";
    case ViewEntityId::Badges: return "Badges";
    case ViewEntityId::ChapterSelection: return "ChapterSelection";
    case ViewEntityId::LevelSelection: return "LevelSelection";
    case ViewEntityId::EndOfGame: return "EndOfGame";
    case ViewEntityId::DailyEndOfGame: return "DailyEndOfGame";
    case ViewEntityId::Leaderboard: return "Leaderboard";
    case ViewEntityId::Avatar: return "Avatar";
    case ViewEntityId::Team: return "Team";
    case ViewEntityId::League: return "League";
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer. The switch
  // has no default, so that a compiler can warn when a new view lacks its case.
  return "Unknown";
}

}  // namespace lorvane::contracts
