#include "collections/avatars/avatar_picture.h"

#include <utility>

namespace lorvane::collections {

void AvatarPicture::SetProfilePicture(AvatarLoader::Holder holder) {
  // Loading it again would make it blink.
  if (holder == holder_) return;
  Clear();
  holder_ = std::move(holder);
  if (holder_) loading_ = Load();
}

void AvatarPicture::Clear() {
  loading_ = {};
  image_->SetSprite({});
  image_->SetEnabled(false);
  if (const auto holder = std::exchange(holder_, nullptr)) holder->ReleaseAsset();
}

Task<> AvatarPicture::Load() {
  const Sprite sprite = co_await holder_->LoadAssetAsync();
  // Read by other threads at the size it shows, so that neither reading nor shrinking it holds up a frame:
  // a screen full of avatars opens with dozens of them.
  co_await assets_->ReadAhead(sprite, image_->PixelsDrawn(sprite)).FirstAsync();
  image_->SetSprite(sprite).SetEnabled(static_cast<bool>(sprite));
}

}  // namespace lorvane::collections
