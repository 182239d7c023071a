/*
 * Loads a sprite by address on waking and puts it on an image, fitting size and pivot if the
 * reference asks for it. ReferencedPictureHolder does the loading, the checks and the error
 * handling, while the derived holders supply Show and GetSprite for their own kind of image. Both
 * versions of Show end in Dress. A failed load is logged and leaves the image as it was.
 */
#include "presentation/edition/referenced_sprite_holder.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/graphics/native_size.h"

namespace lorvane::presentation {
namespace {

// Takes either image type, as both are dressed alike. The sprite goes in first, because the size
// and pivot helpers are given only the image.
void Dress(auto& image, const Sprite& sprite, const SpriteReference& reference) {
  image.SetSprite(sprite);
  // setReferenceSize covers both sides; the other two flags fit just one and leave the other as it
  // is.
  if (reference.setReferenceSize || reference.setReferenceWidth) SetNativeWidth(image);
  if (reference.setReferenceSize || reference.setReferenceHeight) SetNativeHeight(image);
  if (reference.setReferencePivot) SetNativeSpritePivot(image);
}

}  // namespace

bool ReferencedPictureHolder::IsIgnored(Projects projects) const {
  return Holds(reference_.imageDisableProjectFilter, projects);
}

void ReferencedPictureHolder::SetSprite(const Sprite& sprite, std::optional<Color> colorOverride) {
  if (reference_.cleanOnly || !image_) return;
  try {
    Show(sprite);
  } catch (...) {
    // A failure in Show stops here, logged with the object and the address, and the colour is then
    // left alone.
    return log::Exception(std::current_exception(),
                          fmt::format("cannot set sprite on {} with {}", Object().Name(), NameReference()));
  }
  if (colorOverride) image_->SetColor(*colorOverride);
}

void ReferencedPictureHolder::Awake() {
  // Tested before IsIgnored, so a cleanOnly holder leaves its image enabled even in an ignored
  // edition.
  if (reference_.cleanOnly) return;
  if (IsIgnored()) return image_->SetEnabled(false);
  assets_->Load<Sprite>(NameReference())
      .Subscribe([this](const Sprite& sprite) {
        // No colour is passed, so the image keeps its own.
        sprite ? SetSprite(sprite) : log::Error("Cannot load {}", NameReference());
      })
      .AddTo(Disposable);
}

ReferencedSpriteHolder::ReferencedSpriteHolder(const Ref<Image>& image, SpriteReference reference,
                                               Projects destroyProjectFilter)
    : ReferencedPictureHolder(image, std::move(reference)), destroyProjectFilter_(destroyProjectFilter) {}

Sprite ReferencedSpriteHolder::GetSprite() const {
  // The cast holds because the constructor accepts only an Image. The reference is empty once
  // Awake has dropped it.
  return image_ ? static_cast<Image&>(*image_).GetSprite() : Sprite();
}

void ReferencedSpriteHolder::Show(const Sprite& sprite) {
  Dress(static_cast<Image&>(*image_), sprite, reference_);
}

void ReferencedSpriteHolder::Awake() {
  // cleanOnly outranks the destroy filter: the base then returns at once and nothing is changed.
  if (reference_.cleanOnly || !IsDestroyRequired()) return ReferencedPictureHolder::Awake();
  if (image_) image_->SetEnabled(false);
  // With the reference gone, a later SetSprite returns early and GetSprite gives an empty sprite.
  image_ = {};
  SetEnabled(false);
}

ReferencedFilledSlicedImageHolder::ReferencedFilledSlicedImageHolder(const Ref<FilledSlicedImage>& image,
                                                                     SpriteReference reference)
    : ReferencedPictureHolder(image, std::move(reference)) {}

Sprite ReferencedFilledSlicedImageHolder::GetSprite() const {
  // The constructor takes only a FilledSlicedImage, which is what makes this cast valid.
  return static_cast<FilledSlicedImage&>(*image_).GetSprite();
}

void ReferencedFilledSlicedImageHolder::Show(const Sprite& sprite) {
  Dress(static_cast<FilledSlicedImage&>(*image_), sprite, reference_);
}

}  // namespace lorvane::presentation
