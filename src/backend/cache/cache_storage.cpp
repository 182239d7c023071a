#include "backend/cache/cache_storage.h"

#include "backend/wire/text_form.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/io/io_service.h"

namespace lorvane::backend {

namespace {

DataFile FileOf(const CacheConfig& config) {
  return {config.PersistentFilePath, config.EncryptionEnabled ? Encryption::On : Encryption::Off};
}

constexpr std::chrono::days ScoreRetryLifetime{3};

}  // namespace

CacheConfig WithScoreRetryLifetime(CacheConfig config) {
  config.ItemLifetime = ScoreRetryLifetime;
  return config;
}

std::string CacheConfig::ToString() const {
  return TextForm()("Size", Size)("ItemLifetime", ItemLifetime)("PersistentFilePath", PersistentFilePath)(
      "PersistenceEnabled", PersistenceEnabled())("SaveInterval", SaveInterval)("EncryptionEnabled",
                                                                                EncryptionEnabled);
}

std::string CacheConfig::ToSingleItemString() const {
  return TextForm()("ItemLifetime", ItemLifetime)("PersistentFilePath", PersistentFilePath)(
      "PersistenceEnabled", PersistenceEnabled())("EncryptionEnabled", EncryptionEnabled);
}

std::string CacheItem::ToString(std::string_view valueText) const {
  using namespace std::chrono;
  const sys_time<milliseconds> inserted{milliseconds(InsertTimestamp)};
  const auto wholeSeconds = floor<seconds>(inserted);
  return fmt::format("IncrementalUniqueId: {}, InsertTimestamp: {} ({}.{:03}), Value: {}",
                     IncrementalUniqueId, InsertTimestamp, TimeText(wholeSeconds),
                     (inserted - wholeSeconds).count(), valueText);
}

CacheItem CacheItem::Read(const JsonReader& stored) {
  return {stored["v"].Value(), stored.Get("i", 0), stored.Get<std::int64_t>("t", 0)};
}

Json CacheItem::Write() const {
  return Json::Object{{"v", Value}, {"i", IncrementalUniqueId}, {"t", InsertTimestamp}};
}

CacheStorage::CacheStorage(CacheConfig config, std::string_view itemType, IIoService& io, const IClock& clock)
    : config_(std::move(config)),
      itemType_(itemType.substr(itemType.rfind(':') + 1)),
      io_(io),
      clock_(clock) {}

std::int64_t CacheStorage::Now() const { return clock_.UtcNow().UnixMilliseconds(); }

bool CacheStorage::HasExpired(const CacheItem& item) const {
  return config_.ItemLifetime &&
         item.InsertTimestamp <
             Now() - std::chrono::round<std::chrono::milliseconds>(*config_.ItemLifetime).count();
}

void CacheStorage::Load(const Callback<void(const JsonReader&)>& accept) {
  if (!config_.PersistenceEnabled()) return;
  const auto document = io_.SafeReadFileAndConvert(FileOf(config_), [&](const std::string& text) {
    return JsonReader::Parse(text, config_.PersistentFilePath.filename());
  });
  if (document.IsOk()) {
    const auto loaded = Try([&] { accept(document.Value()["d"]); });
    if (loaded.IsOk()) return;
    LogError(loaded.Error());
  }
  io_.SafeDeleteFile(config_.PersistentFilePath);
}

void CacheStorage::Save(const Callback<Json()>& content) {
  if (!config_.PersistenceEnabled() || !dirty_) return;
  const Json data = content();
  const auto saved = data.IsNull()
                         ? io_.SafeDeleteFile(config_.PersistentFilePath)
                         : io_.SafeWriteText(FileOf(config_), Json(Json::Object{{"d", data}}).Dump());
  dirty_ = saved.IsErr();
  if (saved.IsErr()) LogError(saved.Error());
}

void CacheStorage::LogError(const std::exception_ptr& error) const {
  log::Error("[COMMON_CACHE]  [{}] {}", itemType_, log::Describe(error));
}

}  // namespace lorvane::backend
