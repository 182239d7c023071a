// The workings of Cache<T>, compiled once, over items in their JSON form.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/cache/cache_storage.h"
#include "engine/core/subscription.h"

namespace lorvane::backend {

class KeyedStore {
 public:
  // Throws for a value that is not an item.
  using KeyOf = std::string (*)(const JsonReader& value);

  KeyedStore(CacheStorage storage, KeyOf keyOf);
  KeyedStore(const KeyedStore&) = delete;
  KeyedStore& operator=(const KeyedStore&) = delete;

  std::optional<Json> Get(const std::string& key);
  std::vector<Json> All() const;
  void Set(const std::string& key, Json value);
  void Remove(const std::string& key);
  void Save();
  void Dispose();

 private:
  void Load(const JsonReader& stored, KeyOf keyOf);
  void Insert(const std::string& key, CacheItem item);

  CacheStorage storage_;
  std::unordered_map<std::string, CacheItem> items_;
  // The oldest insertion comes first.
  std::map<std::int64_t, std::string> keysById_;
  std::int64_t nextId_ = 0;
  Subscription periodicSave_;
};

}  // namespace lorvane::backend
