// Teams and who is in them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/database.h"

namespace lorvane::server {

enum class TeamVisibility { VisibleToEveryone = 1, VisibleButPrivate = 2 };

struct Team {
  std::string Id;
  std::string Owner;
  std::string Name;
  std::string Description;
  std::string Logo;
  std::int64_t MinLevel = 0;
  std::int64_t MaxMembers = 30;
  std::string EntryConditions;
  std::int64_t Language = 0;
  TeamVisibility Visibility = TeamVisibility::VisibleToEveryone;
  std::int64_t Created = 0;
  // League points of all time.
  double Points = 0;
  std::int64_t MemberCount = 0;
};

struct Membership {
  std::string User;
  std::string Team;
  std::int64_t Level = 0;
  std::int64_t Joined = 0;
};

class Teams {
 public:
  explicit Teams(Database& database) : database_(database) {}

  // Answers the new team's id. It starts with no member.
  std::string Create(const Team& team);
  // Stores the owner and what the owner can edit.
  void Update(const Team& team);
  void Delete(const std::string& id);
  void AddPoints(const std::string& id, double points);

  std::optional<Team> Find(const std::string& id);
  std::optional<Team> TeamOf(const std::string& user);
  // Those that the player could join come first, then those of the player's language.
  std::vector<Team> Suggest(std::int64_t level, std::int64_t language);
  // Any part of the name, in any case.
  std::vector<Team> Search(const std::string& text);

  void AddMember(const Membership& membership);
  void RemoveMember(const std::string& user);
  // False when the player has no team.
  bool SetLevel(const std::string& user, std::int64_t level);

  std::optional<Membership> MembershipOf(const std::string& user);
  // In order of arrival.
  std::vector<Membership> Members(const std::string& id);

 private:
  std::vector<Team> Select(const std::string& clauses, Parameters parameters);

  Database& database_;
};

}  // namespace lorvane::server
