// The read-only data that is installed with the game.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"

namespace lorvane::inline engine {

// "../share/lorvane", seen from the running executable.
std::filesystem::path PackagedFolder();

// All the bytes of a file; throws std::filesystem::filesystem_error.
std::string ReadWholeFile(const std::filesystem::path& file);

JsonReader LoadPackagedJson(const std::filesystem::path& relativePath);

// The configuration asset "config/<name>.json".
JsonReader LoadConfig(std::string_view name);

// One object with the members of every .json file in a folder, where each feature keeps its own file.
// Two files that give one key different values are an error. A folder that is not there counts as empty.
Json LoadMergedJson(const std::filesystem::path& folder);

}  // namespace lorvane::inline engine
