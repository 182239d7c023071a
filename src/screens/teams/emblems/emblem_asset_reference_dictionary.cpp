/*
 * Hands out shared picture holders by key: emblems under their ids, the selection and gold
 * pictures under fixed keys. Ids are resolved through the configuration first.
 */
#include "screens/teams/emblems/emblem_asset_reference_dictionary.h"

#include "engine/core/packaged.h"

namespace lorvane::screens {

using Holder = EmblemAssetReferenceDictionary::Holder;

EmblemAssetReferenceDictionary::EmblemAssetReferenceDictionary(Assets& assets,
                                                               EmblemConfiguration configuration)
    : configuration_(std::move(configuration)), holders_(assets) {}

Holder EmblemAssetReferenceDictionary::GetAssetReferenceSpriteARC(std::string_view emblemId) {
  const auto& emblem = configuration_.Get(emblemId);
  // The key is the id of the emblem found, not the one asked for, so all unknown ids share the
  // default's holder.
  return holders_.Get(emblem.Id, emblem.Image);
}

Holder EmblemAssetReferenceDictionary::GetSelectionAssetReferenceSpriteARC() {
  // This key and "_Gold" share one key space with the emblems, so no emblem may use either as its
  // id.
  return holders_.Get("_Selection", configuration_.Selection);
}

Holder EmblemAssetReferenceDictionary::GetGoldAssetReferenceSpriteARC() {
  return holders_.Get("_Gold", configuration_.Gold);
}

void EmblemsInstaller(Container& container) {
  container.BindValue(EmblemConfiguration::Read(LoadConfig("emblems")));
  container.BindFactory<EmblemAssetReferenceDictionary>([](Container& c) {
    return std::make_shared<EmblemAssetReferenceDictionary>(c.Resolve<Assets>(),
                                                            c.Resolve<EmblemConfiguration>());
  });
}

}  // namespace lorvane::screens
