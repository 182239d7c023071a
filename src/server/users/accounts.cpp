/*
 * Derives a user id from a hash of the login details, and hands out random tokens of which the
 * database keeps only the hash. The id from FindOrCreateUser is what IssueToken stores beside that
 * hash. UserOfToken hashes a presented token in the same way to find its row again.
 */
#include "server/users/accounts.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/json.h"

namespace lorvane::server {
namespace {

// Hex digits kept of the 64 that a SHA-256 digest gives, so 96 bits. Changing it changes every id,
// and returning players would land in new accounts.
constexpr std::size_t UserIdLength = 24;
// Every launch logs in anew; a few older tokens stay valid for the player's other devices.
constexpr int TokensKeptPerUser = 16;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string Hex(const Digest& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Hash(const std::string& text) {
  Digest digest;
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return Hex(digest);
}

}  // namespace

std::string FindOrCreateUser(Database& database, const std::string& gameId, const std::string& provider,
                             const std::string& credential) {
  // The JSON array keeps the parts apart: "ab" with "c" and "a" with "bc" would be the same text
  // if simply joined. The order and form of this text must stay as they are, for ids are never
  // looked up, only computed again.
  std::string id = Hash(Json(Json::Array{gameId, provider, credential}).Dump()).substr(0, UserIdLength);
  // A returning player yields the same id, and the insert then passes over the row. This relies on
  // ids being unique in the table.
  database.Execute("INSERT OR IGNORE INTO users (id) VALUES (?)", {id});
  return id;
}

std::string IssueToken(Database& database, const std::string& user) {
  Digest bytes;
  // Without this check a failed call would turn whatever the buffer held into a token.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("no random bytes");
  std::string token = Hex(bytes);
  database.Execute("INSERT INTO tokens VALUES (?, ?)", {Hash(token), user});
  // Runs after the insert, so the new token counts among those kept. Newest first, it skips 16
  // rows and deletes the rest: with 17 rows, the oldest goes. SQLite takes an OFFSET only with a
  // LIMIT, and -1 means no limit.
  database.Execute(
      "DELETE FROM tokens WHERE rowid IN "
      "(SELECT rowid FROM tokens WHERE user = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {user, TokensKeptPerUser});
  return token;
}

std::optional<std::string> UserOfToken(Database& database, const std::string& token) {
  const auto row = database.QueryOne("SELECT user FROM tokens WHERE hash = ?", {Hash(token)});
  if (!row) return std::nullopt;
  return row->front().Text();
}

}  // namespace lorvane::server
