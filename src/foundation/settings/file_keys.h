// The secret with which the game's private files are encrypted.
#pragma once

#include <string>

#include "foundation/settings/settings.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace lorvane::inline foundation {

// Sixteen characters each.
struct FileKeys {
  std::string Key;
  std::string Vector;
};

// The settings "file_key" and "file_vector". Where those are not set, the installation's own: made at first
// need and kept in a file that only the user can read.
FileKeys LoadFileKeys(const Settings& settings, platform::IFiles& files, platform::ICrypto& crypto);

}  // namespace lorvane::inline foundation
