// Reads definitions from the player's own copy of the packaged definitions file.
// `definitionFilePath` is always the word list's DefinitionsFilePath.
#pragma once

#include <filesystem>
#include <string_view>

#include "data/words/definition.h"
#include "engine/core/task.h"

namespace lorvane::platform {
class IFiles;
}

namespace lorvane::data::Definitions {

// Makes the copy unless it is there, in place of any older one, and says whether it is there now. Blocks.
bool CopyStreamingAssetToPersistant(platform::IFiles& files, const std::filesystem::path& packagedFolder,
                                    std::string_view definitionFilePath);

// Never fails: whatever goes wrong, a cancellation too, gives the empty definition.
Task<Definition> Read(const platform::IFiles& files, std::string_view definitionFilePath, Address address,
                      const CancellationToken& token = {});

}  // namespace lorvane::data::Definitions
