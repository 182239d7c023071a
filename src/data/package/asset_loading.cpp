/*
 * Waits for the next frame, then reads and decodes packaged data. The catalogue and the word list
 * come from files of their own and let errors pass to whoever awaits them, while LoadAsync takes
 * its bytes from a loaded catalogue and turns a missing key or damaged asset into an empty result.
 */
#include "data/package/asset_loading.h"

#include "data/codec/byte_stream.h"
#include "data/package/asset_format.h"
#include "data/package/package_layout.h"
#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_group.h"
#include "engine/core/log.h"
#include "engine/core/packaged.h"

namespace lorvane::data {

Task<std::shared_ptr<ContentCatalog>> LoadCatalogAsync(std::filesystem::path packagedFolder,
                                                       Language language, CancellationToken token) {
  co_await NextFrame(token);
  co_return std::make_shared<ContentCatalog>(
      ContentCatalog::Decode(ReadWholeFile(packagedFolder / CataloguePath()), language));
}

Task<CorpusDataWithBaseWords> LoadWordListAsync(std::filesystem::path packagedFolder, Language language,
                                                CancellationToken token) {
  co_await NextFrame(token);
  co_return DecodeAsset<CorpusDataWithBaseWords>(ReadWholeFile(packagedFolder / WordListPath(language)));
}

namespace AddressableDataLoadHelper {

template <class Asset>
Task<std::optional<Asset>> LoadAsync(std::shared_ptr<const ContentCatalog> catalog, std::string key,
                                     CancellationToken token) {
  // Only a view into the catalogue's memory. The shared pointer held by this coroutine keeps those
  // bytes alive across the wait below.
  const auto bytes = catalog->Locate(key);
  if (!bytes) {
    log::Error("Cannot find key {}", key);
    co_return std::nullopt;
  }
  co_await NextFrame(token);
  // The wait stands outside the try, and only format errors are caught, so other exceptions reach
  // the awaiting code.
  try {
    co_return DecodeAsset<Asset>(*bytes);
  } catch (const FormatError&) {
    log::Exception(std::current_exception(), key);
    co_return std::nullopt;
  }
}

// The template is defined in this source file, so each asset type that others load needs its own
// instantiation here.
template Task<std::optional<LevelDesignData>> LoadAsync(std::shared_ptr<const ContentCatalog>, std::string,
                                                        CancellationToken);
template Task<std::optional<PuzzleGroup>> LoadAsync(std::shared_ptr<const ContentCatalog>, std::string,
                                                    CancellationToken);

}  // namespace AddressableDataLoadHelper
}  // namespace lorvane::data
