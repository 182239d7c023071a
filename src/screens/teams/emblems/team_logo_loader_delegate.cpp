/*
 * Puts an emblem's picture on an image and holds one load of it for as long as it is shown. An id
 * is turned into a picture holder; each new holder cancels the token of the one before, and a
 * coroutine loads the picture, shows it and waits for that cancel.
 */
#include "screens/teams/emblems/team_logo_loader_delegate.h"

#include "foundation/token_helper.h"
#include "presentation/kit/pieces.h"
#include "screens/teams/emblems/emblem_asset_reference_dictionary.h"

namespace lorvane::screens {

void TeamLogoLoaderDelegate::SetLogo(std::string_view logoId) {
  SetPicture(emblems_->GetAssetReferenceSpriteARC(logoId));
}

void TeamLogoLoaderDelegate::SetPicture(std::shared_ptr<presentation::AssetReferenceSpriteARC> holder) {
  const CancellationToken token = ResetTokenSource(showing_);
  // Cleared at once, so that the former emblem is not left standing while the next one loads, or
  // when the holder is null.
  image_->SetSprite({});
  if (holder) Tasks().Forget(Show(std::move(holder), token));
}

Task<> TeamLogoLoaderDelegate::Show(std::shared_ptr<presentation::AssetReferenceSpriteARC> holder,
                                    CancellationToken token) {
  // Made before the load is awaited, so that the release also runs if the load throws or is
  // cancelled.
  const Subscription counted([holder] { holder->ReleaseAsset(); });
  image_->SetSprite(co_await holder->LoadAssetAsync(token));
  // Without this wait the coroutine would end here and release a picture that is still on the
  // image.
  co_await WaitUntilCanceled(token);
}

Ref<TeamLogoLoaderDelegate> AsEmblem(const presentation::PicturePiece& slot) {
  return slot.Object().Add<TeamLogoLoaderDelegate>(*slot);
}

}  // namespace lorvane::screens
