/*
 * Swaps the picture on a row: the old load is dropped and its asset given back, then the image
 * stays blank until the new sprite arrives.
 */
#include "screens/shared/avatar_loader_delegate.h"

#include "engine/ui/image.h"
#include "presentation/assets/asset_reference_arc.h"

namespace lorvane::screens {

void AvatarLoaderDelegate::SetProfilePicture(Holder picture) {
  loading_ = {};
  loadCount_.Dispose();
  const Ref<Image> image = Object().Get<Image>();
  image->SetSprite({});
  if (picture) loading_ = ShowWhenLoaded(std::move(picture), image);
}

Task<> AvatarLoaderDelegate::ShowWhenLoaded(Holder picture, Ref<Image> image) {
  // Registered before the await, so a load dropped halfway still gives its asset back.
  loadCount_ = Subscription([picture] { picture->ReleaseAsset(); });
  const Sprite sprite = co_await picture->LoadAssetAsync();
  image->SetSprite(sprite);
}

}  // namespace lorvane::screens
