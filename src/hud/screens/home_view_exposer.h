// What the home screen offers to the features. Each wires its own button.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "presentation/animation/playable_asset_data.h"

namespace lorvane::hud {

struct HomeViewExposer {
  Ref<Button> toGameButton;
  Ref<Button> dailyPuzzleButton;
  Ref<SceneObject> dailyPuzzleAlert;
  Ref<Button> collectionButton;
  Ref<Button> BadgesButton;

  // Empty and hidden. A feature builds its button in one, through `kit.For(*slot).Stack()`, and shows it. The
  // team's is in the row of tiles; the others are the size of the round button of the badges.
  Ref<SceneObject> leaderboardSlot;
  Ref<SceneObject> piggyBankSlot;
  Ref<SceneObject> leagueSlot;
  Ref<SceneObject> teamSlot;

  // Unseen, over the logo. It catches presses.
  Ref<SceneObject> debugArea;
  Ref<SceneObject> expertModeFrame;
  Ref<SceneObject> decorationFrame;
  Ref<Camera> overlayCamera;

  presentation::PlayableAssetData fromLoadingViewInPlayableData;
  presentation::PlayableAssetData tutoTransitionPlayableData;
  presentation::PlayableAssetData viewInPlayableData;
  presentation::PlayableAssetData viewOutPlayableData;

  static constexpr float RoundButtonSize = 164;
};

}  // namespace lorvane::hud
