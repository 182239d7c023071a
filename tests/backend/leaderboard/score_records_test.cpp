/*
 * SortScores is checked on four kinds of entry, which Order parses from JSON, sorts and joins by
 * id. The ids are lettered by expected place, so a correct result reads alphabetically.
 */
#include "backend/leaderboard/score_records.h"

#include <gtest/gtest.h>

namespace lorvane::backend {

namespace {

template <class Entry>
std::string Order(std::string_view json) {
  auto entries = FromJson<std::vector<Entry>>(JsonReader::Parse(json, "scores"));
  SortScores(entries);
  std::string ids;
  for (const Entry& entry : entries) ids += entry.Id;
  return ids;
}

TEST(ScoreOrder, ARunningPeriodGoesByScoreAndThenByWhoPlayedLast) {
  EXPECT_EQ(Order<GroupScore>(
                R"([{"uid":"d","s":10.2,"lp":5}, {"uid":"c","s":10.2,"lp":9}, {"uid":"e","s":10.2,"lp":5},
                                  {"uid":"a","s":150,"lp":1}, {"uid":"b","s":10.9}])"),
            "abcde");
  // Fractions don't separate members: b's 10.2 beats c's 10.9 because b played later. Status
  // outweighs score, so d's 50 and e's 99 come after them. The 1e300 guards against overflow when
  // a score is cut to whole points.
  EXPECT_EQ(Order<MemberScore>(
                R"([{"uid":"e","s":99}, {"uid":"d","s":50,"st":2}, {"uid":"c","s":10.9,"lp":5,"st":1},
                                   {"uid":"b","s":10.2,"lp":7,"st":1}, {"uid":"a","s":1e300,"st":1}])"),
            "abcde");
}

TEST(ScoreOrder, AnUnrankedTeamComesFirstAndAnUnrankedMemberLast) {
  EXPECT_EQ(Order<RankedScore>(
                R"([{"uid":"c","rk":2}, {"uid":"d","rk":2}, {"uid":"b","rk":1}, {"uid":"a","rk":-1}])"),
            "abcd");
  // Status again comes before rank, so e is last despite rank 1.
  EXPECT_EQ(Order<RankedMemberScore>(
                R"([{"uid":"e","rk":1,"st":2}, {"uid":"b","rk":3,"st":1}, {"uid":"c","rk":-1,"st":1},
                                         {"uid":"d","rk":-2,"st":1}, {"uid":"a","rk":1,"st":1}])"),
            "abcde");
}

}  // namespace

}  // namespace lorvane::backend
