/*
 * Picks the key pair from the settings, else from the key file, else makes a new pair and stores
 * it. A pair counts only when both parts have the right length. A filesystem_error from the key
 * file is logged rather than passed on, so the caller still gets a pair.
 */
#include "foundation/settings/file_keys.h"

#include <optional>

#include "engine/core/log.h"

namespace lorvane::inline foundation {
namespace {

constexpr const char* KeyFile = "file-keys.json";
constexpr const char* KeyName = "file_key";
constexpr const char* VectorName = "file_vector";
constexpr std::size_t Length = platform::ICrypto::AesBlockSize;

bool IsUsable(const FileKeys& keys) { return keys.Key.size() == Length && keys.Vector.size() == Length; }

FileKeys Generate(platform::ICrypto& crypto) {
  const auto letters = [&] { return platform::RandomText(crypto, "abcdefghijklmnopqrstuvwxyz", Length / 2); };
  const auto digits = [&] { return platform::RandomText(crypto, "0123456789", Length / 2); };
  return {.Key = letters() + digits(), .Vector = digits() + letters()};
}

std::optional<FileKeys> ReadStored(const platform::IFiles& files) {
  if (!files.Exists(KeyFile)) return std::nullopt;
  // Text that does not parse becomes a default Json, so it goes on to the same length check as a
  // stored pair.
  const Json stored = Json::TryParse(files.ReadText(KeyFile)).value_or(Json());
  const FileKeys keys{stored[KeyName].Text(), stored[VectorName].Text()};
  if (IsUsable(keys)) return keys;
  log::Error("{} is damaged: making new keys", KeyFile);
  return std::nullopt;
}

FileKeys InstallationKeys(platform::IFiles& files, platform::ICrypto& crypto) {
  // Made before the try block so that the same pair is there to return whether or not the file
  // could be written.
  const FileKeys fresh = Generate(crypto);
  try {
    if (const auto stored = ReadStored(files)) return *stored;
    const Json text = Json::Object{{KeyName, fresh.Key}, {VectorName, fresh.Vector}};
    files.Write(KeyFile, text.DumpIndented(), platform::FileAccess::OwnerOnly);
  } catch (const std::filesystem::filesystem_error& error) {
    log::Error("The file keys will last for this run only: {}", error.what());
  }
  return fresh;
}

}  // namespace

FileKeys LoadFileKeys(const Settings& settings, platform::IFiles& files, platform::ICrypto& crypto) {
  const FileKeys configured{settings.Get(KeyName, ""), settings.Get(VectorName, "")};
  if (IsUsable(configured)) return configured;
  // One bad part discards both: a 16-character key with a 10-character vector is logged and
  // ignored. Two empty values count as unset and log nothing.
  if (!configured.Key.empty() || !configured.Vector.empty()) {
    log::Error("Ignoring the settings {} and {}: both must be {} characters long", KeyName, VectorName,
               Length);
  }
  return InstallationKeys(files, crypto);
}

}  // namespace lorvane::inline foundation
