#include "presentation/kit/inline_coins.h"

#include "engine/assets/pictures.h"
#include "engine/render/inline_pictures.h"

namespace lorvane::presentation {

void AddInlineCoins(InlinePictures& inlinePictures, Pictures& pictures) {
  inlinePictures.Add("Coins_Simple", pictures.Get("coins/coin"));
  inlinePictures.Add("Coins_Glow", pictures.Get("coins/coin_glow"));
}

}  // namespace lorvane::presentation
