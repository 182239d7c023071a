/*
 * Finds the picture holder for an avatar, an id or a player, each form passing its result on to
 * the simpler one. The holders are kept in one dictionary, which Dispose empties.
 */
#include "collections/avatars/avatar_loader.h"

#include "contracts/tournament/user_default_number.h"

namespace lorvane::collections {

AvatarLoader::Holder AvatarLoader::GetProfilePictureAddress(const Avatar& avatar) {
  // The image address is passed as the key too, so avatars with the same image share an entry.
  return holders_->Get(avatar.Image, avatar.Image);
}

AvatarLoader::Holder AvatarLoader::GetProfilePictureAddress(std::string_view profilePictureId) {
  const Avatar* avatar = configuration_->Get(profilePictureId);
  return avatar ? GetProfilePictureAddress(*avatar) : nullptr;
}

AvatarLoader::Holder AvatarLoader::GetProfilePictureAddress(std::string_view uid,
                                                            std::string_view profilePictureId) {
  // An empty or unknown id gives null here, and the default avatar for the number derived from the
  // uid is used instead.
  if (Holder chosen = GetProfilePictureAddress(profilePictureId)) return chosen;
  return GetProfilePictureAddress(configuration_->GetDefaultAvatar(contracts::GetUserDefaultNumber(uid)));
}

void AvatarLoader::Dispose() {
  // There is no dictionary yet if the loader is disposed before injection.
  if (holders_) holders_->Clear();
}

}  // namespace lorvane::collections
