/*
 * Season filters are parsed from text and then matched against the client's own, leniently or
 * strictly. Both tests are tables, and a failing row is named by its input.
 */
#include "backend/leaderboard/season_filters.h"

#include <gtest/gtest.h>

namespace lorvane::backend {

namespace {

TEST(SeasonFilters, OnlyWholeConditionsAreRead) {
  // A condition is a key, = or !=, and a value; whatever doesn't fit is skipped, so "a==b=c" still
  // yields b=c. The million letters must end in no match rather than exhaust the parser.
  const std::pair<std::string, std::string> cases[] = {
      {"", "[]"},
      {"country=FR,platform!=ios", "[country=FR,platform!=ios]"},
      {"a=b=c", "[a=b]"},
      {"a==b,level!=", "[]"},
      {"a==b=c", "[b=c]"},
      {"=x=1; y=fr_FR é", "[x=1,y=fr_FR]"},
      {std::string(1'000'000, 'a'), "[]"},
  };
  for (const auto& [text, read] : cases)
    EXPECT_EQ(FilterCollection(text).ToString(), read) << text.substr(0, 30);
}

TEST(SeasonFilters, AClientMatchesLenientlyOrStrictly) {
  // Lenient asks whether the client meets the season's conditions, so no conditions admit anyone.
  // Strict wants the same conditions on both sides in any order, which is why country!=FR matches
  // only itself there.
  const struct {
    const char* Season;
    const char* Client;
    bool Lenient, Strict;
  } cases[] = {
      {"", "", true, true},
      {"", "country=FR", true, false},
      {"country=FR", "", false, false},
      {"country=FR,os=linux", "os=linux,country=FR", true, true},
      {"country=FR,tier=gold", "country=FR", false, false},
      {"country=FR", "country=fr", false, false},
      {"country!=US", "country=FR", true, false},
      {"country!=FR", "country=FR", false, false},
      {"country!=FR", "country!=US", false, false},
      {"country!=FR", "country!=FR", false, true},
  };
  for (const auto& [season, client, lenient, strict] : cases) {
    const auto clientFilters = FilterCollection(client).Items();
    EXPECT_EQ(FilterCollection(season).Matches(clientFilters, false), lenient) << season << " / " << client;
    EXPECT_EQ(FilterCollection(season).Matches(clientFilters, true), strict) << season << " / " << client;
  }
}

}  // namespace

}  // namespace lorvane::backend
