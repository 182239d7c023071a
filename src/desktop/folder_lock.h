// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's saves.
#pragma once

#include <filesystem>

namespace lorvane::desktop {

class FolderLock {
 public:
  // Makes the folder if need be. Throws if it cannot be used or is in use.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace lorvane::desktop
