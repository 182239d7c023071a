// What moves over a landscape: a witch crossing the moon, twinkling stars, baubles swinging on a garland.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lorvane::inline engine {
class Assets;
class Pictures;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

// Lays its object over the landscape picture exactly as the picture covers the screen, so that what is placed
// in it, in the picture's own units, stays on what the picture shows.
class LandscapeFrame final : public Component {
 public:
  // Every landscape is drawn on this canvas.
  static constexpr Vec2 Size{2400, 1920};

  // The drawing's x runs from -1200 to 1200 with 0 in the middle, its y from 0 at the top down to 1920.
  static Vec2 At(float x, float y) { return {x, Size.y / 2 - y}; }

 private:
  void Awake() override;
  void Fit();
};

// Gives the assets, by address, the timelines that the scenery plays, so that the look of a motion is the
// edition's to choose as its pictures are.
class SceneryTimelines final : public Injectable {
 public:
  static constexpr std::string_view Mist = "scenery/mist";

 private:
  void OnInjected() override;

  Inject<Assets> assets_{*this};
};

// Adds the moving things that belong to the landscape at this address, if any, over `picture`, which fills
// the screen. They live and go with it.
void AddScenery(SceneObject& picture, std::string_view address, Pictures& pictures);

}  // namespace lorvane::presentation
