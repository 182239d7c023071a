#include "backend/cache/keyed_store.h"

#include <algorithm>
#include <limits>

#include "engine/core/frame_loop.h"

namespace lorvane::backend {

KeyedStore::KeyedStore(CacheStorage storage, KeyOf keyOf) : storage_(std::move(storage)) {
  storage_.Load([&](const JsonReader& stored) { Load(stored, keyOf); });
  if (const auto interval = storage_.Config().SaveInterval) {
    periodicSave_ = FrameLoop::Current().Every(*interval, *interval, [this] { Save(); }, TimeKind::Unscaled);
  }
}

std::optional<Json> KeyedStore::Get(const std::string& key) {
  const auto found = items_.find(key);
  if (found == items_.end()) return std::nullopt;
  if (!storage_.HasExpired(found->second)) return found->second.Value;
  Remove(key);
  return std::nullopt;
}

std::vector<Json> KeyedStore::All() const {
  std::vector<Json> values;
  for (const auto& [id, key] : keysById_) values.push_back(items_.at(key).Value);
  return values;
}

void KeyedStore::Set(const std::string& key, Json value) {
  Insert(key, {std::move(value), nextId_, storage_.Now()});
}

void KeyedStore::Remove(const std::string& key) {
  const auto removed = items_.extract(key);
  if (!removed) return;
  keysById_.erase(removed.mapped().IncrementalUniqueId);
  storage_.MarkChanged();
}

void KeyedStore::Save() {
  storage_.Save([this] {
    return Json::ArrayOf(keysById_, [this](const auto& entry) { return items_.at(entry.second).Write(); });
  });
}

void KeyedStore::Dispose() {
  Save();
  periodicSave_.Dispose();
}

void KeyedStore::Load(const JsonReader& stored, KeyOf keyOf) {
  for (const JsonReader& entry : stored.Items()) {
    CacheItem item = CacheItem::Read(entry);
    const auto id = item.IncrementalUniqueId;
    if (keysById_.contains(id) || id == std::numeric_limits<int>::max()) entry.Fail("unusable id");
    Insert(keyOf(entry["v"]), std::move(item));
  }
}

void KeyedStore::Insert(const std::string& key, CacheItem item) {
  if (storage_.HasExpired(item)) return;
  Remove(key);
  if (items_.size() == storage_.Config().Size) Remove(keysById_.begin()->second);
  nextId_ = std::max(nextId_, item.IncrementalUniqueId + 1);
  keysById_.emplace(item.IncrementalUniqueId, key);
  items_.emplace(key, std::move(item));
  storage_.MarkChanged();
}

}  // namespace lorvane::backend
