// What the components that differ by edition tell about themselves.
#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace lorvane::inline engine {
class Graphic;
class SceneObject;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

class ISceneObjectProvider {
 public:
  virtual ~ISceneObjectProvider() = default;
  virtual SceneObject& GetSceneObject() const = 0;
};

// For a holder whose asset stays in the scene until an edition is prepared. Others have nothing to do.
class IReferencedAssetHolder {
 public:
  virtual ~IReferencedAssetHolder() = default;
  virtual void ClearReferencedAsset(const Sprite& /*alphaSprite*/) {}
  virtual void SetReferenceName() {}
};

class IReferencedSpriteHolder {
 public:
  virtual ~IReferencedSpriteHolder() = default;
  virtual std::string NameReference() const = 0;
  virtual Sprite GetSprite() const = 0;
  virtual Graphic& TargetGraphic() const = 0;
};

}  // namespace lorvane::presentation
