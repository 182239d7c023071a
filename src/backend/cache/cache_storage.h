// What the keyed cache and the single-item cache have in common: a lifetime and a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backend/wire/wire.h"
#include "engine/core/callback.h"
#include "engine/core/seconds.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::inline foundation {
class IIoService;
}

namespace lorvane::backend {

struct CacheConfig {
  // The most items that a keyed cache holds.
  std::size_t Size = 1;
  std::optional<Seconds> ItemLifetime;
  // Empty for a cache that lives in memory only.
  std::filesystem::path PersistentFilePath;
  // In unscaled time. A single-item cache is saved by its owner instead.
  std::optional<Seconds> SaveInterval;
  bool EncryptionEnabled = false;

  bool PersistenceEnabled() const { return !PersistentFilePath.empty(); }
  // As the settings of a keyed cache, and of a single-item cache: that has no size, and its owner saves it.
  std::string ToString() const;
  std::string ToSingleItemString() const;
};

// The settings of the retry queue of tournament scores, over others: whatever those say, its items live three
// days; the rest is theirs.
CacheConfig WithScoreRetryLifetime(CacheConfig config);

struct CacheItem {
  Json Value;
  std::int64_t IncrementalUniqueId = 0;
  // Unix milliseconds.
  std::int64_t InsertTimestamp = 0;

  static CacheItem Read(const JsonReader& stored);
  Json Write() const;
  // With the text form of the item that it holds.
  std::string ToString(std::string_view valueText) const;
};

class CacheStorage {
 public:
  CacheStorage(CacheConfig config, std::string_view itemType, IIoService& io, const IClock& clock);

  const CacheConfig& Config() const { return config_; }
  std::int64_t Now() const;
  bool HasExpired(const CacheItem& item) const;

  // Hands the file's content to `accept`. A file that cannot be read, or that makes `accept` throw, is
  // deleted.
  void Load(const Callback<void(const JsonReader&)>& accept);
  void MarkChanged() { dirty_ = true; }
  // Writes the content if it has changed, or deletes the file if it is null. After a failure the next save
  // tries again.
  void Save(const Callback<Json()>& content);

 private:
  void LogError(const std::exception_ptr& error) const;

  CacheConfig config_;
  std::string itemType_;
  IIoService& io_;
  const IClock& clock_;
  bool dirty_ = false;
};

}  // namespace lorvane::backend
