/*
 * Creates the server's tables and empties them again. No table declares a foreign key, so code
 * that deletes a team must clear the related rows itself. Column order matters, because inserts
 * such as the one in Teams::Create give their values by position. EmptyTables needs the tables to
 * exist, so CreateTables has to run first.
 */
#include "server/storage/schema.h"

namespace lorvane::server {

// Times are Unix seconds.
void CreateTables(Database& database) {
  // With one transaction around the script, a failure leaves no half-made set of tables.
  database.Transaction([&] {
    // IF NOT EXISTS leaves a present table as it is, so a column added here does not reach an
    // existing database file. The primary key of members holds a player to one team. A team's id
    // may be NULL because it is derived from the number that SQLite assigns on insert.
    database.RunScript(R"sql(
      CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL DEFAULT '',
        picture TEXT NOT NULL DEFAULT '',
        flagged INTEGER NOT NULL DEFAULT 0
      );
      CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL);
      CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens (user);

      CREATE TABLE IF NOT EXISTS teams (
        number INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT UNIQUE,
        owner TEXT NOT NULL,
        name TEXT NOT NULL,
        search_name TEXT NOT NULL,
        description TEXT NOT NULL,
        logo TEXT NOT NULL,
        min_level INTEGER NOT NULL,
        max_members INTEGER NOT NULL,
        entry_conditions TEXT NOT NULL,
        language INTEGER NOT NULL,
        visibility INTEGER NOT NULL,
        created INTEGER NOT NULL,
        points REAL NOT NULL DEFAULT 0
      );
      CREATE TABLE IF NOT EXISTS members (
        user TEXT PRIMARY KEY,
        team TEXT NOT NULL,
        level INTEGER NOT NULL,
        joined INTEGER NOT NULL
      );
      CREATE INDEX IF NOT EXISTS members_by_team ON members (team);

      -- The players, or the teams, who compete with each other for one period.
      CREATE TABLE IF NOT EXISTS groups (
        id INTEGER PRIMARY KEY,
        season INTEGER NOT NULL,
        period INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        reward INTEGER NOT NULL,
        size INTEGER NOT NULL DEFAULT 0
      );
      CREATE INDEX IF NOT EXISTS groups_by_period ON groups (season, period);
      CREATE TABLE IF NOT EXISTS scores (
        entrant TEXT NOT NULL,
        group_id INTEGER NOT NULL,
        score REAL NOT NULL,
        played INTEGER NOT NULL,
        PRIMARY KEY (entrant, group_id)
      );
      CREATE INDEX IF NOT EXISTS scores_by_group ON scores (group_id);
      CREATE TABLE IF NOT EXISTS member_scores (
        group_id INTEGER NOT NULL,
        team TEXT NOT NULL,
        user TEXT NOT NULL,
        score REAL NOT NULL,
        played INTEGER NOT NULL,
        PRIMARY KEY (group_id, team, user)
      );
      CREATE TABLE IF NOT EXISTS results_seen (
        user TEXT NOT NULL,
        group_id INTEGER NOT NULL,
        PRIMARY KEY (user, group_id)
      );

      -- An empty recipient means everybody.
      CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY,
        recipient TEXT NOT NULL,
        type TEXT NOT NULL,
        data TEXT NOT NULL,
        text TEXT NOT NULL
      );
      CREATE TABLE IF NOT EXISTS messages_received (
        user TEXT NOT NULL,
        message INTEGER NOT NULL,
        PRIMARY KEY (user, message)
      );

      -- What a seed file sets and no request changes: seasons, campaigns, the update text.
      CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, content TEXT NOT NULL);
    )sql");
  });
}

// Tables are listed by hand, so a new one must be added here too. Clearing sqlite_sequence
// restarts the team numbers, and the next team is team-1 again. Without a transaction around the
// call, a failure halfway keeps the deletions already made.
void EmptyTables(Database& database) {
  database.RunScript(R"sql(
    DELETE FROM users; DELETE FROM tokens; DELETE FROM teams; DELETE FROM members; DELETE FROM groups;
    DELETE FROM scores; DELETE FROM member_scores; DELETE FROM results_seen; DELETE FROM messages;
    DELETE FROM messages_received; DELETE FROM documents; DELETE FROM sqlite_sequence;
  )sql");
}

}  // namespace lorvane::server
