// What the board screen offers to the features that have a place on it.
#pragma once

#include "engine/core/seconds.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace lorvane::hud {

// Each slot is empty. A feature builds its widget in one, through `kit.For(*slot).Stack()`.
struct GameScreenSlots {
  // Both are the size of a round button.
  Ref<SceneObject> piggyBankSlot;
  // The board reveals it with the first bonus word.
  Ref<SceneObject> bonusWordsSlot;
  // A strip above the board, shown on daily puzzles.
  Ref<SceneObject> starBarSlot;
  Ref<Camera> overlayCamera;

  static constexpr float RoundButtonSize = 128;
};

// The daily puzzle's bar of three stars, as the board drives it.
class IDailyStarBar {
 public:
  virtual ~IDailyStarBar() = default;

  virtual void Show(int wordCount) = 0;
  virtual void SetFillAmount(float share) = 0;
  virtual void SmoothSetFillAmount(float share) = 0;
  // Answers how long the end of the level should wait for the star.
  virtual Seconds FlyStarFrom(SceneObject& cell) = 0;
};

}  // namespace lorvane::hud
