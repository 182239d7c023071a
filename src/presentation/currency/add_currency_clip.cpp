/*
 * Flies a set of icons from one object to another as a timeline clip plays, with a growing delay
 * from icon to icon. The start finds both ends in the foreground camera's world and spawns the
 * icons. Process then poses each from the clip's time alone, so it does not depend on earlier
 * frames. The finish sets their last position and opacity.
 */
#include "presentation/currency/add_currency_clip.h"

#include "engine/scene/canvas_group.h"
#include "presentation/currency/currency_prefab_behaviour.h"
#include "presentation/currency/flight_path.h"

namespace lorvane::presentation {
namespace {

void SetOpacity(const SceneObject& icon, float alpha) {
  if (const auto group = icon.Get<CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

float AddCurrencyConfig::ProgressOf(int item, Seconds time) const {
  const Seconds flown = time - delta_ * item;
  // A zero duration never reaches the division. With a delta of 0.1 s and a duration of 0.5 s,
  // item 2 at 0.45 s has flown 0.25 s, so its progress is 0.5.
  if (flown >= durationForOneItem_) return 1;
  return flown <= 0s ? 0 : static_cast<float>(flown / durationForOneItem_);
}

void AddCurrencyPlayableBehaviour::OnTimelineStart() {
  const bool complete = Asset.StartPoint && Asset.StartCamera && Asset.EndPoint && Asset.EndCamera &&
                        Asset.Parent && Asset.ForegroundCamera && Asset.Config;
  // With a reference missing no icon is spawned, and the loops in Process and OnFinished have
  // nothing to do.
  if (!complete) return;
  start_ = InForeground(*Asset.StartPoint, *Asset.StartCamera);
  end_ = InForeground(*Asset.EndPoint, *Asset.EndCamera);
  for (int index = 0; index < Asset.Config->NbItems(); ++index) icons_.push_back(Spawn(index));
}

void AddCurrencyPlayableBehaviour::Process(const ClipFrame& frame) {
  if (!Asset.Config) return;
  for (int index = 0; const Icon& icon : icons_) {
    const float progress = Asset.Config->ProgressOf(index++, frame.Time);
    icon.Object->SetWorldPosition(FlightPoint(start_, icon.MidPoint, end_, Asset.Curve.Evaluate(progress)))
        .SetScale(Asset.ScaleCurve.Evaluate(progress))
        .SetRotation(Asset.RotationCurve.Evaluate(progress) * static_cast<float>(Asset.RotationMax));
    SetOpacity(*icon.Object, Asset.AlphaCurve.Evaluate(progress));
  }
}

void AddCurrencyPlayableBehaviour::OnFinished() {
  for (const Icon& icon : icons_) {
    icon.Object->SetWorldPosition(PointBetween(start_, end_, Asset.Curve.Evaluate(1)));
    SetOpacity(*icon.Object, Asset.AlphaCurve.Evaluate(1));
  }
}

Vec2 AddCurrencyPlayableBehaviour::InForeground(const SceneObject& point, const Camera& camera) const {
  // The two cameras can frame the world differently, so the point goes through screen space to
  // stay at the same place on the screen.
  return Asset.ForegroundCamera->ScreenToWorld(camera.WorldToScreen(point.WorldCenter()));
}

AddCurrencyPlayableBehaviour::Icon AddCurrencyPlayableBehaviour::Spawn(int index) const {
  const Vec2 midPoint = RandomMidPoint(start_, end_, Asset.BezierMidPointDispersion, Asset.Config->Scatter());
  const Ref<SceneObject> icon = Asset.Prefab(*Asset.Parent);
  icon->SetWorldPosition(start_);
  if (const auto trail = icon->Get<CurrencyPrefabBehaviour>()) trail->Init(Asset.Config->Delta() * index);
  // Unseen until Process sets the opacity from AlphaCurve.
  SetOpacity(*icon, 0);
  return {icon, midPoint};
}

}  // namespace lorvane::presentation
