// One card of a pack that is being opened.
#pragma once

#include "collections/cards/record/collectible.h"
#include "presentation/animation/playable_asset_data.h"
#include "presentation/kit/kit.h"

namespace lorvane::inline engine {
class Toggle;
}

namespace lorvane::collections {

// Three go side by side.
inline constexpr float PackCardWidth = 276;

struct DrawnCard {
  Ref<SceneObject> Root;
  // A tap lifts the card for a closer look.
  Ref<Toggle> Lift;
  // Turns it face up and stamps it.
  presentation::PlayableAssetData Reveal;
};

// Face down.
DrawnCard AddDrawnCard(const presentation::Box& parent, const CollectibleReward& reward, float width);

}  // namespace lorvane::collections
