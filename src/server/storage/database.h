// A thin wrapper over SQLite. Values reach a statement only as bound parameters.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lorvane::server {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One parameter or result column.
class SqlValue {
 public:
  SqlValue(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
  SqlValue(double value) : value_(value) {}
  SqlValue(std::string value) : value_(std::move(value)) {}

  std::int64_t Int() const;
  double Real() const;
  const std::string& Text() const { return std::get<std::string>(value_); }

 private:
  friend class Database;

  std::variant<std::int64_t, double, std::string> value_;
};

using Row = std::vector<SqlValue>;
using Parameters = std::initializer_list<SqlValue>;

// Not thread-safe. Every operation throws DatabaseError on failure.
class Database {
 public:
  // Creates the file if need be; ":memory:" keeps nothing.
  explicit Database(const std::filesystem::path& file);

  void RunScript(const char* sql);

  // Answers the number of rows changed.
  int Execute(std::string_view sql, Parameters parameters = {});
  std::vector<Row> Query(std::string_view sql, Parameters parameters = {});
  std::optional<Row> QueryOne(std::string_view sql, Parameters parameters = {});

  // Keeps all of what `work` writes or, if it throws, none.
  void Transaction(const std::function<void()>& work);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(std::string_view sql, Parameters parameters);
  void Check(int status) const;

  std::unique_ptr<sqlite3, Close> connection_;
  std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

}  // namespace lorvane::server
