/*
 * Turns table and entry names into text keys, and writes a rank as its digits followed by a suffix
 * chosen by language code.
 */
#include "foundation/utilities/localization_access.h"

#include <fmt/format.h>

namespace lorvane::inline foundation {
namespace {

std::string_view EnglishSuffix(int rank) {
  // The teens are judged by the last two digits, so 111 becomes "111th" while 121 becomes "121st".
  const bool isTeen = rank % 100 >= 11 && rank % 100 <= 13;
  switch (isTeen ? 0 : rank % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

std::string_view OrdinalSuffix(std::string_view language, int rank) {
  if (language == "en") return EnglishSuffix(rank);
  if (language == "fr") return rank == 1 ? "er" : "ème";
  if (language == "de" || language == "tr") return ".";
  // From here on a zero stays bare; the languages above still give it a suffix, as in "0th" or
  // "0ème".
  if (rank == 0) return "";
  if (language == "es" || language == "it" || language == "pt") return "°";
  // A code that matches none of these exactly gets the number alone.
  return language == "nl" ? "e" : "";
}

}  // namespace

LocalizedString TableEntry(std::string_view tableName, std::string_view entryName) {
  // An empty table name also means the main table.
  const bool isMain = tableName.empty() || tableName == MainTextTable;
  return LocalizedString(isMain ? std::string(entryName) : fmt::format("{}/{}", tableName, entryName));
}

std::string GetRankPosition(const Localization& localization, int rank) {
  return GetRankPosition(localization.SelectedLocale(), rank);
}

std::string GetRankPosition(std::string_view languageCode, int rank) {
  return fmt::format("{}{}", rank, OrdinalSuffix(languageCode, rank));
}

}  // namespace lorvane::inline foundation
