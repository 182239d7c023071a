// Where a player's files live on a desktop.
#pragma once

#include <filesystem>

namespace lorvane::desktop {

// The folder asked for on the command line if there is one, else $XDG_DATA_HOME/lorvane, else
// ~/.local/share/lorvane. Always absolute; throws when the environment names no home.
std::filesystem::path ChooseDataFolder(const std::filesystem::path& requested = {});

}  // namespace lorvane::desktop
