// The pieces that have more to offer than their placing.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/kit/box.h"

namespace lorvane::inline engine {
class LocalizedLabel;
class ScrollView;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

class DiscreteScrollArea;
enum class ThemeColor;
enum class ThemeGradient;
class FilledSlicedImage;
class FilledSlicedProgress;

class LabelPiece final : public ComponentPiece<LabelPiece, Label> {
 public:
  using ComponentPiece::ComponentPiece;

  LabelPiece Showing(std::string_view text) const;
  // Over any colour the theme would give it.
  LabelPiece Tinted(Color color) const;
  // The theme's colour, or its gradient running down each line.
  LabelPiece FromTheme(ThemeColor color) const;
  LabelPiece FromTheme(ThemeGradient gradient) const;
  LabelPiece Sized(float fontSize) const;
  // One of the `anchor` points.
  LabelPiece Aligned(Vec2 alignment) const;
  // For names and messages from players or servers, whose tags must not be obeyed.
  LabelPiece Verbatim() const;
  // White and outlined, to be read over any picture.
  LabelPiece Outlined() const;
  // Struck through, as a former price is.
  LabelPiece Struck() const;
  // For code that changes the entry or its arguments.
  Ref<LocalizedLabel> Localized() const;
};

class PicturePiece final : public ComponentPiece<PicturePiece, Image> {
 public:
  PicturePiece(SceneObject& whole, Ref<Image> image, const Box& parent)
      : ComponentPiece(whole, std::move(image)), parent_(parent) {}

  // Over any colour the theme would give it.
  PicturePiece Tinted(Color color) const;
  PicturePiece FromTheme(ThemeColor color) const;
  // Sets it on a halo of slowly turning rays. Call it before Pin, Straddle or Hidden.
  PicturePiece Glow() const;
  // Swells a little every few seconds. Each picture starts at its own point of the loop, so that pictures
  // side by side seldom swell together.
  PicturePiece Breathing() const;

 private:
  Box parent_;
};

class ButtonPiece final : public ComponentPiece<ButtonPiece, engine::Button> {
 public:
  ButtonPiece(const Box& face, Ref<engine::Button> button)
      : ComponentPiece(face.Object(), std::move(button)), face_(face) {}

  // Before the caption.
  ButtonPiece WithIcon(std::string_view address) const;
  // The main button of a screen, and one that fits in a row.
  ButtonPiece Large() const;
  ButtonPiece Small() const;
  ButtonPiece Disabled() const;
  // For a button that is often locked for reasons that are none of the player's concern.
  ButtonPiece NeverGreyed() const;

  // Its parts. Asking for one that it lacks is a logic error.
  LabelPiece Caption() const;
  PicturePiece Icon() const;
  // To put more on it: `button.Face().AlertBubble()`.
  Box Face() const { return face_; }
  // Each adds a part and returns it: a coin and a figure after the caption; a pill under a round button.
  LabelPiece AddPrice(const Wording& wording = "price") const;
  LabelPiece AddTag(const Wording& wording) const;
  LabelPiece AddPriceTag(const Wording& wording = "price") const;

 private:
  friend class Box;

  ButtonPiece Resized(Vec2 size, float sidePadding, float fontSize) const;

  Box face_;
};

class GaugePiece final : public ComponentPiece<GaugePiece, FilledSlicedImage> {
 public:
  GaugePiece(const Box& track, Ref<FilledSlicedImage> fill)
      : ComponentPiece(track.Object(), std::move(fill)), track_(track) {}

  GaugePiece Filled(float amount) const;
  GaugePiece Tinted(Color color) const;
  // Added at the first call; from then on it drives the fill.
  Ref<FilledSlicedProgress> Progress() const;
  // Each adds a part and returns it: a text over the bar; a stack centred this far along it, for a reward.
  LabelPiece AddCaption(const Wording& wording) const;
  Box AddMarker(float fraction, std::string name = "marker") const;

 private:
  Box track_;
};

class PagerPiece final : public ComponentPiece<PagerPiece, DiscreteScrollArea> {
 public:
  PagerPiece(SceneObject& whole, Ref<DiscreteScrollArea> area, std::vector<Box> pages)
      : ComponentPiece(whole, std::move(area)), pages_(std::move(pages)) {}

  // Each is a column.
  const std::vector<Box>& Pages() const { return pages_; }

 private:
  std::vector<Box> pages_;
};

class ScrollPiece final : public ComponentPiece<ScrollPiece, ScrollView> {
 public:
  ScrollPiece(SceneObject& viewport, Ref<ScrollView> view, const Box& content)
      : ComponentPiece(viewport, std::move(view)), content_(content) {}

  // The column that scrolls.
  Box Content() const { return content_; }

 private:
  Box content_;
};

}  // namespace lorvane::presentation
