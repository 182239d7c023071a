/*
 * Sorts the four kinds of score list in place, comparing tuples in which the first difference
 * decides.
 */
#include "backend/leaderboard/score_records.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace lorvane::backend {

namespace {

// A status that this version does not know comes last, which keeps the order a consistent one.
int Precedence(MemberScoreStatus status) {
  return status == MemberScoreStatus::Allowed ? 0 : status == MemberScoreStatus::NotAllowed ? 1 : 2;
}

}  // namespace

void SortScores(std::vector<GroupScore>& scores) {
  // Greater applies to both parts: of two entries with 10 points, timestamp 500 precedes 300.
  std::ranges::stable_sort(scores, std::greater(), [](const GroupScore& entry) {
    return std::tuple(entry.Score, entry.LastPlayedTimestamp);
  });
}

void SortScores(std::vector<MemberScore>& scores) {
  std::ranges::stable_sort(scores, std::greater(), [](const MemberScore& member) {
    // Negated because the order is descending: 0 beats -1. Truncated, 10.9 and 10.2 tie at 10, and
    // the later player leads.
    return std::tuple(-Precedence(member.Status), std::trunc(member.Score), member.LastPlayedTimestamp);
  });
}

void SortScores(std::vector<RankedScore>& scores) {
  std::ranges::stable_sort(scores, {}, &RankedScore::Rank);
}

void SortScores(std::vector<RankedMemberScore>& scores) {
  std::ranges::stable_sort(scores, {}, [](const RankedMemberScore& member) {
    // False sorts before true, and max makes all unranked equal: ranks 2, -1, 1, -3 become 1, 2,
    // -1, -3.
    return std::tuple(Precedence(member.Status), member.Rank < 0, std::max(member.Rank, 0));
  });
}

}  // namespace lorvane::backend
