// A picture that starts loading at once, and can be put on images before or after it arrives.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {
class Image;
}

namespace lorvane::presentation {

// Copies share the one load.
class SpriteLoader {
 public:
  SpriteLoader(Assets& assets, const std::string& address);

  // After a failure the image is cleared. If the image is destroyed first, nothing happens.
  void SetSprite(const Ref<Image>& image, Action onSet = {}) const;

 private:
  Observable<Sprite> loaded_;
  std::shared_ptr<Subscription> failureReport_;
};

template <class T>
struct SpriteLoaderContainer {
  SpriteLoaderContainer(Assets& assets, T dataReference, const std::string& address)
      : DataReference(std::move(dataReference)), SpriteLoader(assets, address) {}

  T DataReference;
  presentation::SpriteLoader SpriteLoader;
};

}  // namespace lorvane::presentation
