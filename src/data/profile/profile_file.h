// One of the two files in which the profile is kept on the device.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/json.h"

namespace lorvane::platform {
class IFiles;
}

namespace lorvane::data {

class ProfileFile {
 public:
  // A signed-in player's file, or else the default one.
  ProfileFile(platform::IFiles& files, bool connected);

  const std::filesystem::path& Path() const { return path_; }

  // Nothing when there is no file. One that holds no profile gives an empty object, and is first moved to
  // "<name>.corrupt" so that the next write does not destroy what might yet be rescued.
  std::optional<Json> Load();

  // Replaces the file in one step or not at all. Of a run of failures only the first is logged.
  bool Save(const Json& values);

 private:
  void KeepAside();

  platform::IFiles& files_;
  std::filesystem::path path_;
  bool isFailing_ = false;
};

}  // namespace lorvane::data
