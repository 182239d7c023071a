// Components that load their edition's picture onto an image when their object wakes.
#pragma once

#include "engine/ui/graphic.h"
#include "presentation/edition/referenced_asset_holder.h"
#include "presentation/edition/sprite_reference.h"

namespace lorvane::inline engine {
class Assets;
class Image;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

class FilledSlicedImage;

// The image is held only as a Graphic, so whatever depends on its real class is left to Show and
// GetSprite, which each subclass here supplies for its own kind of image.
class ReferencedPictureHolder : public Component,
                                public IReferencedSpriteHolder,
                                public IReferencedAssetHolder,
                                public ISceneObjectProvider {
 public:
  // Worked out anew on each call, for the current edition through the default argument, so nothing
  // is cached here.
  std::string NameReference() const override { return reference_.GetNameReferenceForProject(); }
  Graphic& TargetGraphic() const override { return *image_; }
  SceneObject& GetSceneObject() const override { return Object(); }
  bool IsIgnored(Projects projects = Project::Current) const;

  // Looks up the current edition's colour; a caller that needs another colour, or none, uses the
  // two-argument form.
  void SetSprite(const Sprite& sprite) { SetSprite(sprite, reference_.GetColorOverrideForProject()); }
  void SetSprite(const Sprite& sprite, std::optional<Color> colorOverride);

 protected:
  ReferencedPictureHolder(Ref<Graphic> image, SpriteReference reference)
      : image_(std::move(image)), reference_(std::move(reference)) {}

  virtual void Show(const Sprite& sprite) = 0;
  void Awake() override;

  Ref<Graphic> image_;
  SpriteReference reference_;

 private:
  Inject<Assets> assets_{*this};
};

// Besides the image type, this adds a filter of editions that the base does not hold.
class ReferencedSpriteHolder final : public ReferencedPictureHolder {
 public:
  // In the editions of `destroyProjectFilter`, the image and the holder drop out for good.
  ReferencedSpriteHolder(const Ref<Image>& image, SpriteReference reference,
                         Projects destroyProjectFilter = Projects::None);

  Sprite GetSprite() const override;
  // Only answers the question; asking it destroys nothing.
  bool IsDestroyRequired(Projects projects = Project::Current) const {
    return Holds(destroyProjectFilter_, projects);
  }

 private:
  void Show(const Sprite& sprite) override;
  // Replaces the base's Awake, so the base's steps run only if this one calls them.
  void Awake() override;

  Projects destroyProjectFilter_;
};

class ReferencedFilledSlicedImageHolder final : public ReferencedPictureHolder {
 public:
  ReferencedFilledSlicedImageHolder(const Ref<FilledSlicedImage>& image, SpriteReference reference);

  Sprite GetSprite() const override;

 private:
  void Show(const Sprite& sprite) override;
};

}  // namespace lorvane::presentation
