// The timeline clip that sends currency icons to the wallet, one after another.
#pragma once

#include <vector>

#include "engine/animation/keyframe_curve.h"
#include "engine/animation/timeline_clip.h"
#include "engine/core/random.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::presentation {

// How many icons fly and when: set before each flight.
class AddCurrencyConfig final : public Component {
 public:
  int NbItems() const { return nbItems_; }
  void SetNbItems(int nbItems) { nbItems_ = nbItems; }
  Seconds Delta() const { return delta_; }
  void SetTimeBetweenItems(Seconds delta) { delta_ = delta; }
  Seconds DurationForOneItem() const { return durationForOneItem_; }
  void SetDurationForOneItem(Seconds duration) { durationForOneItem_ = duration; }

  // How far along its way an icon is, from 0 to 1.
  float ProgressOf(int item, Seconds time) const;
  // What the icons' ways are drawn from.
  Random& Scatter() const { return *random_; }

 private:
  Inject<Random> random_{*this};
  int nbItems_ = 0;
  Seconds delta_{};
  Seconds durationForOneItem_{};
};

// If any handle is empty when the timeline starts, nothing flies.
struct AddCurrencyAsset {
  Ref<SceneObject> Parent;
  Ref<SceneObject> StartPoint;
  Ref<SceneObject> EndPoint;
  Ref<Camera> StartCamera;
  Ref<Camera> EndCamera;
  Ref<Camera> ForegroundCamera;
  // An icon fades if it has a canvas group, and may have a CurrencyPrefabBehaviour.
  ObjectTemplate Prefab;
  Ref<AddCurrencyConfig> Config;

  // All four curves go by the icon's progress.
  KeyframeCurve Curve = KeyframeCurve::Between(0, 1, Ease::Smooth);
  float BezierMidPointDispersion = 1;
  KeyframeCurve AlphaCurve{{0, 0}, {0.08f, 1}, {0.92f, 1}, {1, 0}};
  KeyframeCurve ScaleCurve{{0, 0.4f}, {0.25f, 1.15f, Ease::Decelerate}, {1, 0.7f}};
  KeyframeCurve RotationCurve{{0, 0}, {0.4f, 1}, {1, 0}};
  int RotationMax = 25;
};

// Give it a clip at least as long as the longest flight: the icons rest once they have landed.
class AddCurrencyPlayableBehaviour final : public TimelineClip {
 public:
  explicit AddCurrencyPlayableBehaviour(AddCurrencyAsset asset) : Asset(std::move(asset)) {}

  void OnTimelineStart() override;
  void Process(const ClipFrame& frame) override;
  void OnFinished() override;
  void OnTimelineStop() override { icons_.clear(); }

  // Whoever plays the flight fills in its points and cameras first.
  AddCurrencyAsset Asset;

 private:
  struct Icon {
    Ref<SceneObject> Object;
    Vec2 MidPoint;
  };

  Vec2 InForeground(const SceneObject& point, const Camera& camera) const;
  Icon Spawn(int index) const;

  std::vector<Icon> icons_;
  Vec2 start_{0};
  Vec2 end_{0};
};

}  // namespace lorvane::presentation
