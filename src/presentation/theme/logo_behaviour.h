// Shows the game's logo in the player's language.
#pragma once

#include "engine/scene/component.h"
#include "presentation/edition/referenced_asset_holder.h"

namespace lorvane::inline engine {
class Assets;
class Image;
class Localization;
}  // namespace lorvane::inline engine

namespace lorvane::contracts {
class IUserChangedStream;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::presentation {

struct ThemeExposer;

// The logo that was loaded last, so that the next screen has it from its first frame.
struct LoadedLogo {
  Sprite Picture;
};

//   const auto logo = area.Picture("logo/logo").Pin(anchor::Top, {0, -240});
//   logo.Object().Add<LogoBehaviour>(logo);
class LogoBehaviour final : public Component, public IReferencedAssetHolder, public ISceneObjectProvider {
 public:
  explicit LogoBehaviour(Ref<Image> logoImage, bool scaleUpOnInitialized = false);

  void ClearReferencedAsset(const Sprite& alphaSprite) override;
  SceneObject& GetSceneObject() const override { return Object(); }

 private:
  void Awake() override;
  void Load(const data::UserData& profile);
  void Show(const Sprite& logo);

  Inject<contracts::IUserChangedStream> userChanged_{*this};
  // There is none yet while the game starts.
  InjectOptional<data::UserData> userData_{*this};
  Inject<ThemeExposer> theme_{*this};
  Inject<LoadedLogo> loadedLogo_{*this};
  Inject<Localization> localization_{*this};
  Inject<Assets> assets_{*this};
  Ref<Image> logoImage_;
  bool scaleUpOnInitialized_;
};

}  // namespace lorvane::presentation
