// The scene's emblem pictures: each is loaded once, however many rows show it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/container.h"
#include "engine/core/lifecycle.h"
#include "presentation/assets/asset_reference_arc.h"
#include "screens/teams/emblems/emblem_configuration.h"

namespace lorvane::screens {

// It loads nothing itself: whoever takes a holder counts a load on it.
class EmblemAssetReferenceDictionary final : public IDisposable {
 public:
  // Null if the default emblem has no id.
  using Holder = std::shared_ptr<presentation::AssetReferenceSpriteARC>;

  EmblemAssetReferenceDictionary(Assets& assets, EmblemConfiguration configuration);

  Holder GetAssetReferenceSpriteARC(std::string_view emblemId);
  Holder GetSelectionAssetReferenceSpriteARC();
  Holder GetGoldAssetReferenceSpriteARC();

  void Dispose() override { holders_.Clear(); }

 private:
  EmblemConfiguration configuration_;
  presentation::AssetReferenceSpriteARCDictionary holders_;
};

// Binds the dictionary and the EmblemConfiguration.
void EmblemsInstaller(Container& container);

}  // namespace lorvane::screens
