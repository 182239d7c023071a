// A team and its members, as the team service tells of them.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/wire/wire.h"

namespace lorvane::backend {

enum class MemberRole { Admin = 1, Member = 2 };
enum class TeamVisibility { VisibleToEveryone = 1, VisibleButPrivate = 2 };
// Numbers count up from French, so English is 2 and Turkish 8. Add a language at the end, or those
// after it shift.
enum class TeamLanguage { French = 1, English, German, Spanish, Dutch, Portuguese, Italian, Turkish };

// What the founder of a team chooses.
struct NewTeam {
  std::string Name;
  std::string Description;
  std::string Logo;
  std::string EntryConditions;
  TeamLanguage Language = TeamLanguage::English;
  TeamVisibility Visibility = TeamVisibility::VisibleToEveryone;
  std::int64_t MinLevelToJoin = 0;
};

struct TeamBasicInfo {
  std::string Id;
  std::string OwnerId;
  std::string Name;
  std::string Description;
  // The id of its emblem.
  std::string Logo;
  std::int64_t MinLevelToJoin = 0;
  int MaxMemberCount = 0;
  int MemberCount = 0;
  std::string EntryConditions;
  // Zero is neither a language nor a visibility, so an unfilled record doesn't look like a real
  // choice. NewTeam instead starts with usable values.
  TeamLanguage Language{};
  TeamVisibility Visibility{};
  std::chrono::sys_seconds CreateDate;

  void Map(Wire& wire) {
    wire("id", Id)("oid", OwnerId)("n", Name)("d", Description)("l", Logo)("mlj", MinLevelToJoin);
    wire("mmc", MaxMemberCount)("mc", MemberCount)("ec", EntryConditions)("lg", Language)("v", Visibility);
    wire("cdt", CreateDate);
  }
};

struct TeamFullInfo : TeamBasicInfo {
  std::int64_t TeamLevel = 0;

  // Hides the base's Map, which isn't virtual, and so must call it, or only the level would be
  // mapped. The level's key lies beside the team's own keys, not in a nested object.
  void Map(Wire& wire) {
    TeamBasicInfo::Map(wire);
    wire("tl", TeamLevel);
  }
};

struct TeamMember {
  std::string UserId;
  MemberRole Role{};
  std::int64_t Level = 0;
  std::chrono::sys_seconds ArrivalDate;

  // Here "l" is the level, while in the team records it is the logo.
  void Map(Wire& wire) { wire("uid", UserId)("r", Role)("l", Level)("adt", ArrivalDate); }
};

struct TeamInfoWithMembers {
  TeamBasicInfo BasicInfo;
  std::vector<TeamMember> Members;

  void Map(Wire& wire) { wire("bi", BasicInfo)("m", Members); }
};

// What a ranked list shows of a team.
struct TeamMinimalInfo {
  std::string Id;
  std::string Name;
  std::string Logo;

  // The key is the team's id, which EditTeamAsync also uses to remove an entry.
  const std::string& GetCacheKey() const { return Id; }
  void Map(Wire& wire) { wire("id", Id)("n", Name)("l", Logo); }
};

}  // namespace lorvane::backend
