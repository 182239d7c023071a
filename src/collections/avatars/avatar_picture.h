// Shows an avatar in an image, and holds its picture in memory for just that long.
#pragma once

#include "collections/avatars/avatar_loader.h"
#include "engine/ui/image.h"

namespace lorvane::collections {

class AvatarPicture final : public Component {
 public:
  explicit AvatarPicture(Ref<Image> image) : image_(std::move(image)) {}

  // The image is empty until the picture has loaded, and stays so without a holder.
  void SetProfilePicture(AvatarLoader::Holder holder);
  void Clear();

 private:
  void OnDestroy() override { Clear(); }
  Task<> Load();

  Inject<Assets> assets_{*this};
  Ref<Image> image_;
  AvatarLoader::Holder holder_;
  Task<> loading_;
};

}  // namespace lorvane::collections
