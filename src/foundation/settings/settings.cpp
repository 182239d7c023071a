/*
 * Lays the override file over the packaged settings. Load has each override checked against the
 * packaged value of the same key before it merges them, and on a std::runtime_error logs it and
 * keeps the packaged table.
 */
#include "foundation/settings/settings.h"

#include "engine/core/log.h"
#include "engine/core/packaged.h"
#include "platform/files.h"

namespace lorvane::inline foundation {
namespace {

constexpr const char* OverrideFile = "settings.json";

bool CanReplace(const Json& packaged, const Json& value) {
  if (packaged.IsBool()) return value.IsBool();
  if (packaged.IsInteger()) return value.IsInteger();
  // A whole number may replace a packaged double, as 1 for 0.5, but 1.5 cannot replace a packaged
  // 1.
  if (packaged.IsDouble()) return value.IsNumber();
  if (packaged.IsString()) return value.IsString();
  if (packaged.IsArray()) return value.IsArray();
  return packaged.IsNull() || value.IsObject();
}

Json ReadOverrides(const Json& packaged, const platform::IFiles& files) {
  const JsonReader overrides = JsonReader::Parse(files.ReadText(OverrideFile), OverrideFile);
  for (const auto& [key, value] : overrides.Members()) {
    if (!CanReplace(packaged[key], value.Value()))
      value.Fail("expected a value like " + packaged[key].Dump());
  }
  return overrides.Value();
}

}  // namespace

Settings::Settings(Json values) : values_(std::move(values), "settings") {}

Settings Settings::Load(Json packaged, const platform::IFiles& files) {
  try {
    // ReadOverrides throws before Merge begins, so one value of the wrong kind leaves out the
    // whole file, not just its own key.
    if (files.Exists(OverrideFile)) packaged.Merge(ReadOverrides(packaged, files));
  } catch (const std::runtime_error& error) {
    log::Error("Using the default settings. {}", error.what());
  }
  return Settings(std::move(packaged));
}

Json Settings::Packaged() { return LoadMergedJson(PackagedFolder() / "settings"); }

Settings Settings::With(std::string_view key, Json value) const {
  return Settings(Json(values_.Value()).Set(key, std::move(value)));
}

}  // namespace lorvane::inline foundation
