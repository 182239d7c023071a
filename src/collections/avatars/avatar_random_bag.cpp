/*
 * Draws avatars by weight from those still locked and records each piece won. Fill copies the
 * whole category and drops the avatars whose stored count is negative, the mark of an unlocked
 * one. It has to run before the first draw, because locked_ starts empty and an empty locked_
 * gives duplicates. Every public draw goes through DrawWithFilter, which hands the winner to
 * CollectAvatar.
 */
#include "collections/avatars/avatar_random_bag.h"

#include "collections/avatars/avatar_save.h"
#include "collections/weighted_draw.h"
#include "engine/core/random.h"

namespace lorvane::collections {

void AvatarRandomBag::Fill() {
  locked_ = all_;
  std::erase_if(locked_, [this](const Avatar& avatar) { return userData_.GetAvatarCount(avatar.Id()) < 0; });
}

std::optional<AvatarReward> AvatarRandomBag::Draw() {
  return DrawWithFilter([](const Avatar&) { return true; });
}

std::optional<AvatarReward> AvatarRandomBag::DrawWithFilter(const Callback<bool(const Avatar&)>& match) {
  if (locked_.empty()) return DrawDuplicate();

  // A weight of 0 keeps an avatar that fails the filter from being drawn.
  const auto weightOf = [&](const Avatar& avatar) { return match(avatar) ? avatar.DrawProbability() : 0; };
  const Avatar* drawn = DrawWeighted(locked_, weightOf, random_);
  return drawn ? std::optional(CollectAvatar(*drawn)) : std::nullopt;
}

std::optional<AvatarReward> AvatarRandomBag::DrawCheating() {
  auto reward = DrawWithFilter([this](const Avatar& avatar) {
    return avatar.OrderInTheme <= 0 && userData_.GetAvatarCount(avatar.Id()) > 0;
  });
  if (!reward) reward = DrawWithFilter([](const Avatar& avatar) { return avatar.OrderInTheme == 0; });
  return reward ? reward : Draw();
}

// Duplicates ignore weights and filters, and leave the stored count alone.
std::optional<AvatarReward> AvatarRandomBag::DrawDuplicate() {
  if (all_.empty()) return std::nullopt;
  return AvatarReward{
      .Avatar = all_[random_.Index(all_.size())], .Count = UnlockedAvatarCount, .WasUnlocked = true};
}

// Takes its own copy, since the erase below removes the avatar from the list it was drawn from.
AvatarReward AvatarRandomBag::CollectAvatar(Avatar avatar) {
  const int held = userData_.GetAvatarCount(avatar.Id());
  // With a CountToUnlock of 3, holding 1 gives 2 and the avatar stays in the bag; holding 2
  // completes it.
  const bool complete = held < 0 || held + 1 >= avatar.CountToUnlock();
  const int count = complete ? UnlockedAvatarCount : held + 1;
  userData_.SetAvatarCount(avatar.Id(), count);
  if (complete) std::erase(locked_, avatar);
  if (locked_.empty()) Fill();
  return {.Avatar = std::move(avatar), .Count = count, .WasUnlocked = held < 0};
}

}  // namespace lorvane::collections
