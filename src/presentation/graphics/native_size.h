// Sizes an image (an Image or a FilledSlicedImage) after its sprite. Without a sprite, nothing happens.
#pragma once

#include "engine/scene/layout.h"

namespace lorvane::presentation {

void SetNativeWidth(auto& image) {
  if (image.GetSprite()) image.Object().SetWidth(image.GetSprite().Size().x);
}

void SetNativeHeight(auto& image) {
  if (image.GetSprite()) image.Object().SetHeight(image.GetSprite().Size().y);
}

// Every picture of the game has its pivot in its middle.
void SetNativeSpritePivot(auto& image) {
  if (image.GetSprite()) image.Object().SetPivot(anchor::Center);
}

}  // namespace lorvane::presentation
