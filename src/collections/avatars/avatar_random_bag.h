// The avatars of one category that are still to be won, drawn by weight. Once all are won it gives
// duplicates.
#pragma once

#include <optional>
#include <vector>

#include "collections/avatars/avatar_configuration.h"
#include "engine/core/callback.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::collections {

class IAvatarUserData;

class AvatarRandomBag {
 public:
  AvatarRandomBag(AvatarCategory category, const AvatarConfiguration& configuration,
                  IAvatarUserData& userData, Random& random)
      : all_(configuration.OfCategory(category)), userData_(userData), random_(random) {}

  // The bag does not see counts that change elsewhere until it is filled again.
  void Fill();

  // Each draw adds a piece to the player's record. It gives nothing if no avatar qualifies.
  std::optional<AvatarReward> Draw();
  std::optional<AvatarReward> DrawWithFilter(const Callback<bool(const Avatar&)>& match);
  // Favours the commonest avatars, and of those the ones that have been begun.
  std::optional<AvatarReward> DrawCheating();

 private:
  std::optional<AvatarReward> DrawDuplicate();
  AvatarReward CollectAvatar(Avatar avatar);

  std::vector<Avatar> all_;
  std::vector<Avatar> locked_;
  IAvatarUserData& userData_;
  Random& random_;
};

}  // namespace lorvane::collections
