// Named texts that a seed file sets and no request changes.
#pragma once

#include <optional>
#include <string>

#include "server/storage/database.h"

namespace lorvane::server {

inline std::optional<std::string> ReadDocument(Database& database, const std::string& name) {
  const auto row = database.QueryOne("SELECT content FROM documents WHERE name = ?", {name});
  if (!row) return std::nullopt;
  return row->front().Text();
}

inline void WriteDocument(Database& database, const std::string& name, const std::string& content) {
  database.Execute("REPLACE INTO documents VALUES (?, ?)", {name, content});
}

}  // namespace lorvane::server
