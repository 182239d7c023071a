// A card as the player's collection has it: complete and named, begun, or still face down.
#pragma once

#include "collections/cards/screen/card_face.h"

namespace lorvane::collections {

// In a category's row, and large in the zoom.
class CollectibleCategoryItemExposer {
 public:
  CollectibleCategoryItemExposer(const presentation::Box& parent, std::string name, float width,
                                 float fontSize);

  // The copies held are shown only `withCount`.
  void Configure(const CollectibleItem& card, int count, bool withCount);
  // Shows the card as complete if that many more copies would make it so.
  void UpdateAmount(int amount);

  presentation::Box Root;

 private:
  void SetItemComponents() const;

  CardFace face_;
  presentation::Box footer_;
  Ref<Label> nameText_;
  presentation::GaugePiece progressBar_;
  Ref<Label> countText_;

  CollectibleItem card_;
  int count_ = 0;
  bool withCount_ = false;
};

}  // namespace lorvane::collections
