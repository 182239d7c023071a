/*
 * Starts one sprite load and lets images subscribe to its result, next to one shared subscription
 * that logs a failure.
 */
#include "presentation/assets/sprite_loader.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace lorvane::presentation {

SpriteLoader::SpriteLoader(Assets& assets, const std::string& address)
    : loaded_(assets.Load<Sprite>(address)),
      failureReport_(std::make_shared<Subscription>(loaded_.Subscribe([address](const Sprite& sprite) {
        if (!sprite) log::Error("Failed to load sprite from address {}", address);
      }))) {}

void SpriteLoader::SetSprite(const Ref<Image>& image, Action onSet) const {
  if (!image) return;
  // The callback can use a raw pointer because the subscription is tied to the image's own
  // Disposable.
  loaded_
      .Subscribe([target = image.Get(), onSet = std::move(onSet)](const Sprite& sprite) {
        target->SetSprite(sprite);
        onSet();
      })
      .AddTo(image->Disposable);
}

}  // namespace lorvane::presentation
