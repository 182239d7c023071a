/*
 * Checks how word lists and level assets are loaded from the package folder on the test's event
 * loop. The two paths treat trouble differently: a word list that is not there throws, while an
 * asset looked up in the catalogue logs an error and gives no value. Cancellation throws in either
 * state of the catalogue's data and must not be mistaken for a bad asset.
 */
#include "data/package/asset_loading.h"

#include <gmock/gmock.h>

#include "data/package/asset_format.h"
#include "data/puzzle/level_design_data.h"
#include "support/data/puzzles.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::data {
namespace {

using AddressableDataLoadHelper::LoadAsync;
using testing::ElementsAre;
using testing::StartsWith;

class AssetLoading : public LoopTest {
 protected:
  TestSystem Package;
  // This reference points into Package, so Package has to be declared before it.
  const std::filesystem::path& Folder = Package.Files.DataFolder();
};

TEST_F(AssetLoading, FindsALanguagesWordList) {
  const CorpusDataWithBaseWords words{.words = {1}, .language = Language::Nl};
  Package.Files.Write("Words/nl.bin", EncodeAsset(words));

  EXPECT_EQ(Await(LoadWordListAsync(Folder, Language::Nl, {})), words);
  EXPECT_THROW(Await(LoadWordListAsync(Folder, Language::Pl, {})), std::filesystem::filesystem_error);
}

TEST_F(AssetLoading, AMissingOrWrongAssetIsLoggedButACancellationPassesThrough) {
  ContentCatalog written;
  written.AddLanguage(Language::En, std::vector{SmallCrossword()}, {});
  // Another language's levels are left on disk.
  written.AddLanguage(Language::Fr, std::vector{SmallCrossword()}, {});
  // The file holds two languages, but the loaded catalogue covers just the one it was asked for.
  Package.Files.Write("Levels/tavo/Android/levels.bin", written.Encode());
  const auto catalog = Await(LoadCatalogAsync(Folder, Language::En, {}));
  EXPECT_TRUE(catalog->Covers(Language::En));
  EXPECT_FALSE(catalog->Covers(Language::Fr));

  EXPECT_EQ(Await(LoadAsync<LevelDesignData>(catalog, "en/ld", {})), LevelDesignData{.nbLevel = 1});
  EXPECT_EQ(Await(LoadAsync<LevelDesignData>(catalog, "fr/ld", {})), std::nullopt);
  // The key en/0 exists but holds a group of puzzles, so decoding it as level design data fails.
  // The error then starts with the key.
  EXPECT_EQ(Await(LoadAsync<LevelDesignData>(catalog, "en/0", {})), std::nullopt);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("Cannot find key fr/ld", StartsWith("en/0")));

  // The asset itself is sound and was loaded above, so the exception can come from the cancelled
  // token alone.
  Tasks.Cancel();
  EXPECT_THROW(Await(LoadAsync<LevelDesignData>(catalog, "en/ld", Tasks.Token())), OperationCanceled);
}

}  // namespace
}  // namespace lorvane::data
