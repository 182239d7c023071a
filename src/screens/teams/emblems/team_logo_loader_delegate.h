// Shows a team's emblem on an image.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace lorvane::presentation {
class AssetReferenceSpriteARC;
class PicturePiece;
}  // namespace lorvane::presentation

namespace lorvane::screens {

class EmblemAssetReferenceDictionary;

// It counts one load on the picture it shows, until it is given another or is destroyed.
class TeamLogoLoaderDelegate final : public Component {
 public:
  explicit TeamLogoLoaderDelegate(Ref<Image> image) : image_(std::move(image)) {}

  // The image is empty until the picture has loaded. An unknown id shows the default emblem.
  void SetLogo(std::string_view logoId);
  void SetPicture(std::shared_ptr<presentation::AssetReferenceSpriteARC> holder);

 private:
  Task<> Show(std::shared_ptr<presentation::AssetReferenceSpriteARC> holder, CancellationToken token);

  Inject<EmblemAssetReferenceDictionary> emblems_{*this};
  Ref<Image> image_;
  std::optional<CancellationSource> showing_;
};

// In a template: `AsEmblem(row.Slot("emblem", 110))`.
Ref<TeamLogoLoaderDelegate> AsEmblem(const presentation::PicturePiece& slot);

}  // namespace lorvane::screens
