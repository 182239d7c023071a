/*
 * Runs a routine of legs between A and B. Start records the resting position, scale and flip that
 * the later steps build on, then launches the routine if it should play. Each leg first turns the
 * picture to suit its direction, then moves the object along the curve, with the same token passed
 * down to every wait.
 */
#include "presentation/decor/point_to_point_mover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace lorvane::presentation {

Vec2 PointToPointMover::Compose(float progress) const {
  const Ref<SceneObject> a = settings_.PointA.Lock(), b = settings_.PointB.Lock();
  if (!a || !b) return basePosition_;
  const Vec2 point = glm::mix(a->WorldPosition(), b->WorldPosition(), std::clamp(progress, 0.f, 1.f));
  // An axis that does not move keeps its resting coordinate.
  return {settings_.Axis == MoveAxis::Y ? basePosition_.x : point.x,
          settings_.Axis == MoveAxis::X ? basePosition_.y : point.y};
}

bool PointToPointMover::CurrentFlip() const {
  if (!settings_.Picture) return false;
  const Vec2 scale = settings_.Picture->Scale();
  return (settings_.Mirror == MirrorMode::FlipY ? scale.y : scale.x) < 0;
}

void PointToPointMover::Start() {
  if (!settings_.PointA.Lock() || !settings_.PointB.Lock()) {
    // Leaving here also skips the start of the routine.
    return log::Warning("{} : pointA et/ou pointB non assigné, déplacement désactivé.", Object().Name());
  }
  if (settings_.Mirror != MirrorMode::None && !settings_.Picture) {
    log::Warning("{} : Miroir activé mais spriteRenderer non assigné.", Object().Name());
  }
  basePosition_ = Object().WorldPosition();
  baseScale_ = Object().Scale();
  baseFlip_ = CurrentFlip();
  Object().SetWorldPosition(Compose(settings_.StartPositionNormalized));
  if (settings_.PlayOnStart) RoutineBehaviour::Start();
}

Task<> PointToPointMover::Routine(CancellationToken token) {
  float from = std::clamp(settings_.StartPositionNormalized, 0.f, 1.f);
  do {
    // Only the first leg begins at the start position, and it still takes the full Duration: from
    // 0.75, a quarter of the way in 2 seconds.
    co_await Travel(std::exchange(from, 0), 1, token);
    if (settings_.Mode == MoveMode::PingPong) co_await Travel(1, 0, token);
    // In Restart mode this is the jump back to A; after PingPong the object is there already.
    Object().SetWorldPosition(Compose(0));
  } while (settings_.Loop);
}

Task<> PointToPointMover::Travel(float from, float to, CancellationToken token) {
  co_await ApplyMirror(to < from, token);
  const auto step = [this, from, to](float t) {
    // At 1 the curve is passed over, so the leg ends on its goal whatever the curve's last value.
    const float way = t < 1 ? std::clamp(settings_.MoveCurve.Evaluate(t), 0.f, 1.f) : 1;
    Object().SetWorldPosition(Compose(std::lerp(from, to, way)));
  };
  co_await Over(settings_.Duration, step, token);
}

Task<> PointToPointMover::ApplyMirror(bool reversed, CancellationToken token) {
  // The wanted flip is the resting one on the way out and its opposite on the way back, so a
  // picture that rests flipped is unflipped to return.
  if (settings_.Mirror == MirrorMode::None || !settings_.Picture || CurrentFlip() == (reversed != baseFlip_))
    co_return;
  if (settings_.ScalingFlip) co_await ScaleAxisFactor(1, settings_.FlipScaleNormalized, token);
  // The squeeze scales the object and this the picture, so neither undoes the other.
  settings_.Picture->SetScale(settings_.Picture->Scale() * OnMirrorAxis(-1));
  if (settings_.ScalingFlip) co_await ScaleAxisFactor(settings_.FlipScaleNormalized, 1, token);
}

Task<> PointToPointMover::ScaleAxisFactor(float from, float to, CancellationToken token) {
  const auto step = [this, from, to](float t) {
    // Worked out from the resting scale, so repeated flips do not add up.
    Object().SetScale(baseScale_ * OnMirrorAxis(std::lerp(from, to, settings_.FlipScaleCurve.Evaluate(t))));
  };
  return Over(settings_.FlipScaleDuration, step, token);
}

Vec2 PointToPointMover::OnMirrorAxis(float factor) const {
  return settings_.Mirror == MirrorMode::FlipY ? Vec2{1, factor} : Vec2{factor, 1};
}

}  // namespace lorvane::presentation
