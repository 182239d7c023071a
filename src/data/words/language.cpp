/*
 * Ties each Language to its name and alphabet through one table, which every lookup here reads.
 * The enum's value is the index into the table, so the two must keep the same order.
 */
#include "data/words/language.h"

#include <stdexcept>

#include <fmt/format.h>

namespace lorvane::data {
namespace {

struct LanguageInfo {
  std::string_view Name;
  // Held as 32-bit characters so that a letter such as Ü takes one place, and its position can
  // serve as its code: in "fr", E is 0, S is 1 and A is 2.
  std::u32string_view Alphabet;
};

// Indexed by Language. Players' profiles hold words coded with these letter orders: never change them.
constexpr std::array<LanguageInfo, 8> Languages{{
    {"fr", U"ESAITNRULODCPMVQFBGHJXYZWK"},
    {"en", U"ETAOINSHRDLCUMWFGYPBVKJXQZ"},
    {"de", U"ENISRATDHULCGMOBWFKZPVÜÄÖJYXQ"},
    {"es", U"EAOSRNIDLCTUMPBGVYQHFZJÑXKW"},
    {"nl", U"ENATIRODSLGVHKMUBPWJZCFXYQ"},
    {"pt", U"AEOSRINDMUTCLPVGHQBFÇZJXKWY"},
    {"it", U"EAIONLRTSCDUPMVGHFBQZJKWXY"},
    {"pl", U"AIOEZNRWSTCYKDPMUJLŁBGĘHĄÓŻŚĆFŃŹ"},
}};

// The bounds check matters because a Language may come from a stored number: a value outside the
// enum, negative ones included, throws std::out_of_range.
const LanguageInfo& InfoOf(Language language) { return Languages.at(static_cast<std::size_t>(language)); }

}  // namespace

std::string_view LanguageName(Language language) { return InfoOf(language).Name; }

std::optional<Language> TryParseLanguage(std::string_view name) {
  for (std::size_t i = 0; i < Languages.size(); ++i) {
    // The match is exact, so "FR" is not found.
    if (Languages[i].Name == name) return static_cast<Language>(i);
  }
  return std::nullopt;
}

Language ParseLanguage(std::string_view name) {
  if (const auto language = TryParseLanguage(name)) return *language;
  throw std::out_of_range(fmt::format("Unknown language '{}'", name));
}

std::u32string_view Alphabet(Language language) { return InfoOf(language).Alphabet; }

}  // namespace lorvane::data
