/*
 * Picks the data folder from the request or the environment, taking the first that will do.
 */
#include "desktop/system/data_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace lorvane::desktop {
namespace {

std::filesystem::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset variable gives an empty path, which is not absolute, so the caller passes over it
  // just as it does a relative one.
  return value ? value : "";
}

}  // namespace

std::filesystem::path ChooseDataFolder(const std::filesystem::path& requested) {
  // A relative request is resolved against the current working directory.
  if (!requested.empty()) return std::filesystem::absolute(requested);
  if (const auto data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "lorvane";
  if (const auto home = FromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/lorvane";
  throw std::runtime_error("There is no home folder to keep the game in: choose a folder with --data");
}

}  // namespace lorvane::desktop
