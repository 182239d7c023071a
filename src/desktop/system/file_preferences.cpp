/*
 * Loads the preferences once, when constructed, and writes the whole set back on request.
 */
#include "desktop/system/file_preferences.h"

#include "desktop/system/json_file.h"
#include "engine/core/log.h"

namespace lorvane::desktop {
namespace {

constexpr std::string_view FileName = "preferences.json";

}  // namespace

FilePreferences::FilePreferences(platform::IFiles& files)
    : files_(files), values_(ReadJsonObjectOrEmpty(files, FileName)) {}

void FilePreferences::Save() {
  try {
    files_.Write(FileName, values_.DumpIndented());
  } catch (const std::filesystem::filesystem_error& error) {
    // A failed write is only logged: the values stay in memory, and a later call can still write
    // them.
    log::Error("Cannot save the preferences: {}", error.what());
  }
}

}  // namespace lorvane::desktop
