// Swings things that hang on ropes.
#pragma once

#include <vector>

#include "engine/ui/line.h"
#include "presentation/decor/verlet_rope.h"

namespace lorvane::inline engine {
class SceneryRandom;
}

namespace lorvane::presentation {

class RopeSwingManager final : public Component {
 public:
  struct Rope {
    Ref<SceneObject> Anchor;
    // Optional, as is the line. Where it hangs at the start gives the rope its length.
    Ref<SceneObject> HangingObject;
    Ref<Line> LineRenderer;
    float SwingAngleDegrees = 30;
    float SwingPeriod = 3;
  };

  explicit RopeSwingManager(std::vector<Rope> ropes, const RopePhysics& physics = {},
                            float rotationOffset = 0)
      : ropes_(std::move(ropes)), physics_(physics), rotationOffset_(rotationOffset) {}

 private:
  struct Swing {
    VerletRope Body;
    float Phase;
  };

  void Start() override;
  void Update() override;
  void Step(const Rope& rope, Swing& swing) const;

  Inject<SceneryRandom> random_{*this};
  std::vector<Rope> ropes_;
  RopePhysics physics_;
  float rotationOffset_;
  // One for each rope.
  std::vector<Swing> swings_;
  double time_ = 0;
  double unsimulated_ = 0;
};

}  // namespace lorvane::presentation
