/*
 * Reads and writes one JSON profile on the device. The constructor fixes the path, which Load and
 * Save then share. Load renames a file it cannot use before it answers with an empty object, and
 * Save turns an exception into false.
 */
#include "data/profile/profile_file.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "platform/files.h"

namespace lorvane::data {
namespace {

constexpr std::string_view DefaultFileName = "user-defaults.json";
constexpr std::string_view ConnectedFileName = "user-connected.json";
constexpr std::string_view CorruptSuffix = ".corrupt";

}  // namespace

ProfileFile::ProfileFile(platform::IFiles& files, bool connected)
    : files_(files), path_(files.DataFolder() / (connected ? ConnectedFileName : DefaultFileName)) {}

std::optional<Json> ProfileFile::Load() {
  if (!files_.Exists(path_)) return std::nullopt;
  std::string text;
  try {
    text = files_.ReadText(path_);
    // An empty file counts as an empty profile and is not renamed, as it has nothing to rescue.
    if (text.empty()) return Json::Object{};
    if (Json values = Json::Parse(text); values.IsObject()) return values;
  } catch (const std::exception&) {
    log::Error("Error when trying load the user data! path='{}' jsonContent='{}'", path_.string(), text);
    log::Exception(std::current_exception());
  }
  // Valid JSON that is not an object, such as an array, also ends here, without an exception.
  KeepAside();
  return Json::Object{};
}

void ProfileFile::KeepAside() {
  log::Guard("Keeping a damaged profile aside",
             [this] { files_.Rename(path_, std::filesystem::path(path_) += CorruptSuffix); });
}

bool ProfileFile::Save(const Json& values) {
  try {
    files_.Write(path_, values.Dump());
    isFailing_ = false;
    return true;
  } catch (const std::exception&) {
    // The exchange returns the old flag, so a failure is logged again only after a save has
    // succeeded in between.
    if (!std::exchange(isFailing_, true)) log::Exception(std::current_exception(), "Saving the profile");
    return false;
  }
}

}  // namespace lorvane::data
