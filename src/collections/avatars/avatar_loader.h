// The profile pictures of one screen, each loaded once and released with it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "collections/avatars/avatar_configuration.h"
#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "presentation/assets/asset_reference_arc.h"

namespace lorvane::collections {

class AvatarLoader final : public Injectable, public IDisposable {
 public:
  using Holder = std::shared_ptr<presentation::AssetReferenceSpriteARC>;

  Holder GetProfilePictureAddress(const Avatar& avatar);
  // Null for an unknown id.
  Holder GetProfilePictureAddress(std::string_view profilePictureId);
  // For an unknown id, that player's default avatar.
  Holder GetProfilePictureAddress(std::string_view uid, std::string_view profilePictureId);

  void Dispose() override;

 private:
  void OnInjected() override { holders_.emplace(*assets_); }

  Inject<Assets> assets_{*this};
  Inject<AvatarConfiguration> configuration_{*this};
  std::optional<presentation::AssetReferenceSpriteARCDictionary> holders_;
};

}  // namespace lorvane::collections
