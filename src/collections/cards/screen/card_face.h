// The two sides of a card, at any size.
#pragma once

#include "collections/cards/record/collectible.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {

class CardFace {
 public:
  // Adds a stack called `name`, which shows the back.
  CardFace(const presentation::Box& parent, std::string name, float width);

  static float HeightFor(float width);

  // As a silhouette while the card is only begun.
  void SetCard(const CollectibleItem& card, bool inColour) const;
  void ShowFront(bool front) const;

  presentation::Box Whole;
  presentation::Box Front;
  Ref<SceneObject> Back;

 private:
  Ref<Image> frame_;
  Ref<Image> picture_;
};

// An overlay for cards shown large. It hides the collection, whose own cards would show through the dim.
presentation::PopupFrame CardTable(presentation::Kit& kit);

// A card's name, in a space of fixed size: some run to two lines, and some are one long word.
presentation::LabelPiece AddCardName(const presentation::Box& parent, float width, float fontSize);

}  // namespace lorvane::collections
