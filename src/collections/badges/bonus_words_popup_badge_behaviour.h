// One badge on screen, with its milestone below it.
#pragma once

#include "collections/badges/badge_settings.h"
#include "engine/scene/component.h"
#include "presentation/kit/pieces.h"

namespace lorvane::inline engine {
class Pictures;
}

namespace lorvane::collections {

class BonusWordsPopupBadgeBehaviour final : public Component {
 public:
  // Builds the badge in an empty stack. The milestone hangs below it, outside the layout.
  BonusWordsPopupBadgeBehaviour(const presentation::Box& stack, float side);

  // Once it is on stage.
  void Configure(const BadgeSettings& settings, Badge badge, bool isUnlocked) const;

  Ref<Image> BackgroundImage;
  Ref<Image> BadgeImage;
  Ref<Image> BackgroundOffImage;
  Ref<Label> milestoneText;

 private:
  Inject<Pictures> pictures_{*this};
};

}  // namespace lorvane::collections
