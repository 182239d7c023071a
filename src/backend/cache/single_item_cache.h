// One value of a service, kept on the device until it expires. Its owner says when to save it.
#pragma once

#include "backend/cache/cache_storage.h"
#include "engine/core/type_key.h"

namespace lorvane::backend {

// T is whatever Wire can write.
template <class T>
class SingleItemCache {
 public:
  // Loads the file, if there is to be one.
  SingleItemCache(CacheConfig config, IIoService& io, const IClock& clock)
      : storage_(std::move(config), QualifiedTypeName<T>(), io, clock) {
    storage_.Load([this](const JsonReader& stored) {
      Hold(FromJson<T>(stored["v"]), CacheItem::Read(stored).InsertTimestamp);
    });
  }

  std::optional<T> Get() {
    if (item_ && storage_.HasExpired(*item_)) Clear();
    return item_ ? std::optional(FromJson<T>(JsonReader(item_->Value, "cache"))) : std::nullopt;
  }

  void Set(T value) { Hold(std::move(value), storage_.Now()); }

  void Clear() {
    item_.reset();
    storage_.MarkChanged();
  }

  void Save() {
    storage_.Save([this] { return item_ ? item_->Write() : Json(); });
  }

 private:
  void Hold(T value, std::int64_t insertTimestamp) {
    CacheItem item{.Value = ToJson(std::move(value)), .InsertTimestamp = insertTimestamp};
    if (storage_.HasExpired(item)) return;
    item_ = std::move(item);
    storage_.MarkChanged();
  }

  CacheStorage storage_;
  std::optional<CacheItem> item_;
};

}  // namespace lorvane::backend
