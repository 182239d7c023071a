/*
 * Runs SQL through prepared statements that are kept and reused as long as the connection lives.
 * Prepare finds or compiles a statement and binds its values; Query then steps through it, copies
 * the rows out and resets it for the next use. Execute, QueryOne and Transaction build on Query,
 * while scripts bypass the cache.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

namespace lorvane::server {
namespace {

constexpr int BusyTimeoutMs = 2000;

// A NULL reads as the integer 0, which is what SQLite converts it to.
SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
  }
}

}  // namespace

std::int64_t SqlValue::Int() const { return std::get<std::int64_t>(value_); }

double SqlValue::Real() const {
  const auto* real = std::get_if<double>(&value_);
  return real ? *real : static_cast<double>(Int());
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  // SQLite can hand back a connection even when opening fails. Owning it before the check lets the
  // check read its message, and closes it when the constructor throws.
  connection_.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, BusyTimeoutMs);
  // With a write-ahead log, a commit outlives the process without waiting for the disk.
  RunScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

void Database::RunScript(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Execute(std::string_view sql, Parameters parameters) {
  Query(sql, parameters);
  // The count belongs to the latest INSERT, UPDATE or DELETE, so after a BEGIN it means nothing.
  return sqlite3_changes(connection_.get());
}

std::vector<Row> Database::Query(std::string_view sql, Parameters parameters) {
  sqlite3_stmt* statement = Prepare(sql, parameters);
  std::vector<Row> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(ReadColumn(statement, column));
    }
  }
  // The loop also ends when a step fails. The reset repeats that step's error, so the failure
  // surfaces here.
  Check(sqlite3_reset(statement));
  return rows;
}

std::optional<Row> Database::QueryOne(std::string_view sql, Parameters parameters) {
  std::vector<Row> rows = Query(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::Transaction(const std::function<void()>& work) {
  // Stays outside the try: a nested call fails here and has no transaction of its own to roll
  // back.
  Execute("BEGIN");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // SQLite has already rolled back after some failures, such as a full disk.
    if (!sqlite3_get_autocommit(connection_.get())) Execute("ROLLBACK");
    throw;
  }
}

sqlite3_stmt* Database::Prepare(std::string_view sql, Parameters parameters) {
  auto& cached = statements_[std::string(sql)];
  if (!cached) {
    sqlite3_stmt* prepared = nullptr;
    Check(
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    cached.reset(prepared);
  }

  sqlite3_stmt* statement = cached.get();
  int index = 0;
  // Bindings survive a reset, so a call with fewer values than placeholders would reuse old ones.
  for (const SqlValue& parameter : parameters) {
    ++index;
    if (const auto* text = std::get_if<std::string>(&parameter.value_)) {
      Check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    } else if (const auto* real = std::get_if<double>(&parameter.value_)) {
      Check(sqlite3_bind_double(statement, index, *real));
    } else {
      Check(sqlite3_bind_int64(statement, index, parameter.Int()));
    }
  }
  return statement;
}

void Database::Check(int status) const {
  // The message is that of the connection's latest call, so check a status before making another.
  if (status != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection_.get()));
}

}  // namespace lorvane::server
