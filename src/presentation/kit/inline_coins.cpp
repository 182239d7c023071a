/*
 * Registers the pictures that texts can show among their letters, each under the name a text uses
 * for it.
 */
#include "presentation/kit/inline_coins.h"

#include "engine/assets/pictures.h"
#include "engine/render/inline_pictures.h"

namespace lorvane::presentation {

void AddInlineCoins(InlinePictures& inlinePictures, Pictures& pictures) {
  // Order matters too: for texts that count, Coins_Simple is 0 and Watering_Can is 4.
  inlinePictures.Add("Coins_Simple", pictures.Get("coins/coin"));
  inlinePictures.Add("Coins_Glow", pictures.Get("coins/coin_glow"));
  inlinePictures.Add("Hint", pictures.Get("items/hint"));
  inlinePictures.Add("Letter_Hint", pictures.Get("items/letter_hint"));
  inlinePictures.Add("Watering_Can", pictures.Get("items/watering_can"));
}

}  // namespace lorvane::presentation
