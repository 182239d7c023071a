/*
 * Opens chests by drawing from two bags, one for each category that is won, which are built once
 * the injected parts are there. Each chest makes all its draws first and then calls EndDraw once
 * for the lot.
 */
#include "collections/avatars/avatar_controller.h"

#include "data/profile/serialized_user_data.h"

namespace lorvane::collections {

void AvatarController::OnInjected() {
  specialBag_.emplace(AvatarCategory::Special, *configuration_, *userData_, *random_);
  trophyBag_.emplace(AvatarCategory::Trophy, *configuration_, *userData_, *random_);
}

void AvatarController::FillBags() {
  trophyBag_->Fill();
  specialBag_->Fill();
}

// The first half of the slots, rounded down, uses DrawCheating. Level 0 has 2 slots, 1 of them
// assisted; level 1 has 3, still 1 assisted; level 2 has 4, 2 assisted. A draw that yields nothing
// is left out, so the result can be shorter than the slot count.
std::vector<AvatarReward> AvatarController::UnlockSpecialChest(int level) {
  const int count = level + AdditiveToSpecialAvatarChestIndex;
  std::vector<AvatarReward> rewards;
  for (int slot = 0; slot < count; ++slot) {
    const bool assisted = slot < count / 2;
    if (auto reward = assisted ? specialBag_->DrawCheating() : UnlockSpecialAvatar())
      rewards.push_back(*reward);
  }
  userDataSerialized_->EndDraw();
  return rewards;
}

std::vector<AvatarReward> AvatarController::UnlockTrophyChest() {
  std::vector<AvatarReward> rewards;
  if (auto reward = UnlockTrophyAvatar()) rewards.push_back(*reward);
  userDataSerialized_->EndDraw();
  return rewards;
}

}  // namespace lorvane::collections
