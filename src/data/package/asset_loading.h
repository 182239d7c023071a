// Loads the packaged words and puzzles. Each load ends in a later frame, unless it is cancelled first.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/package/content_catalog.h"
#include "data/words/corpus_data.h"
#include "engine/core/task.h"

namespace lorvane::data {

// These two take the packaged-files folder, and throw when their file is missing or damaged. The catalogue
// keeps only the language played.
Task<std::shared_ptr<ContentCatalog>> LoadCatalogAsync(std::filesystem::path packagedFolder,
                                                       Language language, CancellationToken token);
Task<CorpusDataWithBaseWords> LoadWordListAsync(std::filesystem::path packagedFolder, Language language,
                                                CancellationToken token);

namespace AddressableDataLoadHelper {

// Asset is LevelDesignData or PuzzleGroup. A missing or damaged one is logged and gives nothing.
template <class Asset>
Task<std::optional<Asset>> LoadAsync(std::shared_ptr<const ContentCatalog> catalog, std::string key,
                                     CancellationToken token);

}  // namespace AddressableDataLoadHelper
}  // namespace lorvane::data
