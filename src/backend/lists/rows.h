// What the list services know of one row. A screen turns it into a model of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/leaderboard/score_records.h"
#include "backend/team/team_records.h"

namespace lorvane::backend {

// A player or a team in a ranking.
struct RankedRow {
  static constexpr std::int64_t NoTimestamp = -1;

  // The row's place from 1, so equal ranks show as consecutive ones.
  int Rank = 0;
  std::string Id;
  double Score = 0;
  // Only a running period has one.
  std::int64_t LastPlayedTimestamp = NoTimestamp;
  std::string DisplayName;
  // The avatar or the emblem; none for somebody whom the server does not know.
  std::optional<std::string> PictureId;
  std::optional<std::string> Reward;
};

struct RankedMemberRow : RankedRow {
  MemberScoreStatus Status{};
};

struct TeamRow {
  TeamBasicInfo Team;
  std::string OwnerDisplayName;
};

struct TeamMemberRow {
  TeamMember Member;
  int Rank = 0;
  std::string DisplayName;
  std::optional<std::string> PictureId;
};

}  // namespace lorvane::backend
