// Opens the tournament's chests, and saves what they held at once.
#pragma once

#include <optional>
#include <vector>

#include "collections/avatars/avatar_random_bag.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class IAvatarUserDataSerialized;
}

namespace lorvane::collections {

class AvatarController final : public AbstractController<> {
 public:
  static constexpr int AdditiveToSpecialAvatarChestIndex = 2;
  static constexpr int TrophyAvatarInTrophyChest = 1;

  // Needs both bags to exist, so it must not run before OnInjected.
  void FillBags();

  // Levels count from 0.
  std::vector<AvatarReward> UnlockSpecialChest(int level);
  std::vector<AvatarReward> UnlockTrophyChest();
  // This and UnlockTrophyAvatar make a single draw without calling EndDraw; the chest methods do
  // that after their own draws.
  std::optional<AvatarReward> UnlockSpecialAvatar() { return specialBag_->Draw(); }
  std::optional<AvatarReward> UnlockTrophyAvatar() { return trophyBag_->Draw(); }

 private:
  // The bags take references to injected objects, so they cannot be built in the constructor.
  void OnInjected() override;
  void InitializeController() override { FillBags(); }

  Inject<AvatarConfiguration> configuration_{*this};
  Inject<IAvatarUserData> userData_{*this};
  Inject<data::IAvatarUserDataSerialized> userDataSerialized_{*this};
  Inject<Random> random_{*this};

  // Both bags are empty until OnInjected, and the draws dereference them without a check.
  std::optional<AvatarRandomBag> specialBag_;
  std::optional<AvatarRandomBag> trophyBag_;
};

}  // namespace lorvane::collections
