/*
 * Reads a file as a JSON object, either strictly, with an exception for bad content, or leniently,
 * with an empty object in its place.
 */
#include "desktop/system/json_file.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace lorvane::desktop {

std::optional<Json> ReadJsonObject(const platform::IFiles& files, const std::filesystem::path& file) {
  if (!files.Exists(file)) return std::nullopt;
  const JsonReader document = JsonReader::Parse(files.ReadText(file), file.string());
  if (!document.Value().IsObject()) document.Fail("expected an object");
  return document.Value();
}

Json ReadJsonObjectOrEmpty(const platform::IFiles& files, const std::filesystem::path& file) {
  try {
    // A missing file takes this path, so it gives an empty object without a warning.
    return ReadJsonObject(files, file).value_or(Json::Object{});
  } catch (const std::runtime_error& error) {
    log::Warning("Ignoring a damaged file: {}", error.what());
    return Json::Object{};
  }
}

}  // namespace lorvane::desktop
