// Scores, and the orders in which they are listed. An id is a player's or a team's, as the list says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/wire/text_form.h"
#include "backend/wire/wire.h"

namespace lorvane::backend {

// Whether a member's points count for the team.
enum class MemberScoreStatus { Allowed = 1, NotAllowed = 2 };

// In a running period.
struct GroupScore {
  std::string Id;
  double Score = 0;
  std::int64_t LastPlayedTimestamp = 0;

  void Map(Wire& wire) { wire("uid", Id)("s", Score)("lp", LastPlayedTimestamp); }
  // The id is named as the list says: "UserId" or "TeamId".
  std::string ToString(std::string_view idName = "UserId") const {
    return TextForm()(idName, Id)("Score", Score)("LastPlayedTimestamp", LastPlayedTimestamp);
  }
};

struct MemberScore : GroupScore {
  MemberScoreStatus Status{};

  void Map(Wire& wire) {
    GroupScore::Map(wire);
    wire("st", Status);
  }
  std::string ToString() const {
    return TextForm()("UserId", Id)("Score", Score)("LastPlayedTimestamp", LastPlayedTimestamp)("Status",
                                                                                                Status);
  }
};

// In a finished period or, with no reward, among the top teams.
struct RankedScore {
  std::string Id;
  // Negative for a member who was not ranked.
  int Rank = 0;
  double Score = 0;
  std::string Reward;

  void Map(Wire& wire) { wire("uid", Id)("rk", Rank)("s", Score)("rw", Reward); }
  std::string ToString(std::string_view idName = "UserId") const {
    return TextForm()(idName, Id)("Rank", Rank)("Score", Score)("Reward", Reward);
  }
  // Among the top teams, which win nothing.
  std::string ToTopRankedString() const { return TextForm()("TeamId", Id)("Rank", Rank)("Score", Score); }
};

struct RankedMemberScore : RankedScore {
  MemberScoreStatus Status{};

  void Map(Wire& wire) {
    RankedScore::Map(wire);
    wire("st", Status);
  }
  std::string ToString() const {
    return TextForm()("UserId", Id)("Rank", Rank)("Score", Score)("Reward", Reward)("Status", Status);
  }
};

// All four keep the server's order among equals.

// The highest score first, then whoever played last.
void SortScores(std::vector<GroupScore>& scores);
// The same on whole points, with the members whose points count before the others.
void SortScores(std::vector<MemberScore>& scores);
void SortScores(std::vector<RankedScore>& scores);
// The members whose points counted first; among each kind, the unranked last.
void SortScores(std::vector<RankedMemberScore>& scores);

}  // namespace lorvane::backend
