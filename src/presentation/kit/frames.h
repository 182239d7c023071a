// What popups and views are built in: a canvas with its own camera, and the motions that bring it in and out.
#pragma once

#include <optional>

#include "presentation/kit/pieces.h"

namespace lorvane::inline engine {
class Canvas;
class Timeline;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

class PlayableAssetData;
class PopupDecorationContainerBehaviour;
enum class MaskInteraction;

// What dresses a popup's card: a few pictures that come in each time the popup opens.
class Ornament {
 public:
  // The trigger that brings the pictures in: set when the popup opens, and by anyone who wants it again.
  static constexpr std::string_view Appearing = "Appear";

  // A stack over the card and the reach around it: pin the pictures to it.
  Box Art() const { return art_; }
  Ref<PopupDecorationContainerBehaviour> Holder() const { return holder_; }
  // The motion that brings the pictures in. Before it first plays, they show as its first frame.
  const Ornament& Appear(Timeline motion) const;

 private:
  friend class PopupFrame;
  Ornament(Box art, Ref<PopupDecorationContainerBehaviour> holder)
      : art_(std::move(art)), holder_(std::move(holder)) {}

  Box art_;
  Ref<PopupDecorationContainerBehaviour> holder_;
};

class Frame {
 public:
  SceneObject& Root() const { return screen_.Object(); }
  Ref<Canvas> GetCanvas() const { return canvas_; }
  // A stack over the whole screen. What is put in it lies in front of the card: for confetti, bubbles and
  // pointers.
  Box Screen() const { return screen_; }

  // Both stop by themselves.
  PlayableAssetData ViewIn() const;
  PlayableAssetData ViewOut() const;
  // The same motions, for a screen that adds to them.
  Timeline InMotion() const;
  Timeline OutMotion() const;
  // Any timeline, on the player that the frame's own motions use: starting one ends the one before.
  PlayableAssetData Clip(Timeline timeline) const;

 protected:
  enum class Motion { Pop, Fade, Slide };

  Frame(const Box& screen, Motion motion);

  Box screen_;
  // What pops or slides.
  Ref<SceneObject> moving_;

 private:
  Ref<Canvas> canvas_;
  Motion motion_;
};

// Nothing behind it can be touched. The dim is not its own: all popups share one.
class PopupFrame final : public Frame {
 public:
  // The card's column. The card grows with it, and scales down where the screen is too short.
  Box Body() const { return body_; }
  // The ribbon's label. A logic error if the popup has no title.
  LabelPiece Title() const;
  // Adds the round "close" button on the card's corner.
  ButtonPiece CloseButton() const;
  // For lists and grids: as wide as the screen's margins allow.
  PopupFrame Wide() const;
  // Outside, the ornament is drawn just behind the card, so that only what reaches past its edges shows;
  // Inside, just in front of it, clipped to the card. It never takes the pointer. Decorate the popup before
  // its exposer takes InMotion(), which brings the ornament in.
  Ornament Decorate(MaskInteraction interaction, float reach = 0) const;

 private:
  friend class Kit;
  // With a card.
  PopupFrame(const Box& screen, const std::optional<Wording>& title);
  // Without.
  explicit PopupFrame(const Box& screen);

  Box body_;
  std::optional<LabelPiece> title_;
};

class ViewFrame final : public Frame {
 public:
  // A stack of the reference width, in the middle of the safe area: Pin things to it.
  Box Area() const { return area_; }
  // Each adds a column that fills the area below the header: straight on the landscape, or as a card.
  Box Body() const;
  Box Card() const;
  Box Card(const Wording& title) const;

 private:
  friend class Kit;
  explicit ViewFrame(const Box& screen);

  Box area_;
};

}  // namespace lorvane::presentation
