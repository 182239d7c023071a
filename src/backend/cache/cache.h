// A bounded store of a service's records on the device. When it is full, the oldest insertion makes room.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "backend/cache/keyed_store.h"
#include "engine/core/task.h"
#include "engine/core/type_key.h"

namespace lorvane::backend {

// T is a wire record with a `GetCacheKey()`.
template <class T>
class Cache {
 public:
  // Loads the file and starts the periodic save.
  Cache(CacheConfig config, IIoService& io, const IClock& clock)
      : store_({std::move(config), QualifiedTypeName<T>(), io, clock},
               [](const JsonReader& value) -> std::string { return FromJson<T>(value).GetCacheKey(); }) {}

  // Reading drops an expired item, and does not make a live one newer.
  std::optional<T> Get(const std::string& key) {
    auto value = store_.Get(key);
    return value ? std::optional(Decode(*std::move(value))) : std::nullopt;
  }

  std::vector<T> GetRange(const std::vector<std::string>& keys) {
    std::vector<T> found;
    for (const std::string& key : keys) {
      if (auto item = Get(key)) found.push_back(*std::move(item));
    }
    return found;
  }

  // The cached items in the order asked for, then those that `fetch` brings for the other keys, which are
  // kept.
  Task<std::vector<T>> GetRangeOrFetch(std::vector<std::string> keys,
                                       Callback<Task<std::vector<T>>(std::vector<std::string>)> fetch) {
    std::vector<T> items = GetRange(keys);
    std::set<std::string> seen;
    for (const T& item : items) seen.insert(item.GetCacheKey());
    std::erase_if(keys, [&](const std::string& key) { return !seen.insert(key).second; });
    if (keys.empty()) co_return items;

    const std::vector<T> fetched = co_await fetch(std::move(keys));
    if (fetched.empty()) co_return items;
    SetRange(fetched);
    items.insert(items.end(), fetched.begin(), fetched.end());
    seen.clear();
    std::erase_if(items, [&](const T& item) { return !seen.insert(item.GetCacheKey()).second; });
    co_return items;
  }

  // All that is held, expired or not, the oldest first.
  std::vector<T> GetRawItemsDeepCopy() const {
    std::vector<T> items;
    for (Json& value : store_.All()) items.push_back(Decode(std::move(value)));
    return items;
  }

  void Set(const T& item) { store_.Set(item.GetCacheKey(), ToJson(item)); }
  void SetRange(const std::vector<T>& items) {
    for (const T& item : items) Set(item);
  }
  void Remove(const std::string& key) { store_.Remove(key); }

  void Save() { store_.Save(); }
  // Saves for the last time.
  void Dispose() { store_.Dispose(); }

 private:
  static T Decode(Json value) { return FromJson<T>(JsonReader(std::move(value), "cache")); }

  KeyedStore store_;
};

}  // namespace lorvane::backend
