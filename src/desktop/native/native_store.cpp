/*
 * Holds the values in memory as one JSON object and rewrites the whole file when one changes.
 */
#include "desktop/native/native_store.h"

#include "desktop/system/json_file.h"
#include "engine/core/log.h"

namespace lorvane::desktop {
namespace {

constexpr std::string_view File = "native-services.json";

}  // namespace

NativeStore::NativeStore(platform::IFiles& files)
    : files_(files), values_(ReadJsonObjectOrEmpty(files, File)) {}

void NativeStore::Set(std::string_view key, Json value) {
  // Setting the same value again costs no write.
  if (values_[key] == value) return;
  // Memory changes first, so a failed write loses nothing now.
  values_.Set(key, std::move(value));
  try {
    files_.Write(File, values_.Dump());
  } catch (const std::filesystem::filesystem_error& error) {
    log::Warning("Could not save {}: {}", File, error.what());
  }
}

}  // namespace lorvane::desktop
