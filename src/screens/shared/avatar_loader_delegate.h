// Puts profile pictures on an image, and holds on to the latest only.
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace lorvane::inline engine {
class Image;
}

namespace lorvane::presentation {
class AssetReferenceSpriteARC;
}

namespace lorvane::screens {

// Goes on the image's own object.
class AvatarLoaderDelegate final : public Component {
 public:
  using Holder = std::shared_ptr<presentation::AssetReferenceSpriteARC>;

  // The holder comes from an AvatarLoader. The image stays empty until the picture is there, and for no
  // holder.
  void SetProfilePicture(Holder picture);

 private:
  void OnDestroy() override { loadCount_.Dispose(); }
  Task<> ShowWhenLoaded(Holder picture, Ref<Image> image);

  Subscription loadCount_;
  Task<> loading_;
};

}  // namespace lorvane::screens
