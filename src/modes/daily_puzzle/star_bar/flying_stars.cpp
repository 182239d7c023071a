/*
 * Launches stars one after another along a curve, each on its own timeline: it fades in, travels
 * while turning and swelling, sounds, fades out and is destroyed.
 */
#include "modes/daily_puzzle/star_bar/flying_stars.h"

#include "engine/animation/tween.h"
#include "presentation/currency/flight_path.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr Seconds FadeTime{0.1};
constexpr float FullTurn = 360;
constexpr float Swell = 1.5f;

Timeline FlightOf(const Ref<SceneObject>& star, Vec2 from, Vec2 to, Seconds duration) {
  const auto move = [star = &*star, from, to](float progress) {
    star->SetWorldPosition(StarPathPoint(from, to, progress));
  };
  Timeline flight;
  flight.Fade(star, 0, 1, FadeTime).Drive(move, 0, 1, duration);
  flight.Rotate(star, 0, FullTurn, duration).Pulse(star, Swell, duration);
  return flight.Then().Signal(SfxSignal(Sfx::AddStar)).FadeTo(star, 0, FadeTime);
}

}  // namespace

Vec2 StarPathPoint(Vec2 from, Vec2 to, float progress) {
  // The corner bends the path into a quadratic curve. From (0, 0) to (4, 8) the corner is (4, 0),
  // and halfway the star is at (3, 2).
  const Vec2 corner{to.x, from.y};
  return PointBetween(PointBetween(from, corner, progress), PointBetween(corner, to, progress), progress);
}

void FlyStars(const AddStarData& data) {
  for (int index = 0; index < data.NbItems; ++index) {
    const Ref<SceneObject> star = data.Star(*data.Parent);
    // Both ends are read once, at launch, so a star does not follow a cell or gauge that moves
    // later.
    const Timeline flight =
        FlightOf(star, data.StartPoint->WorldCenter(), data.EndPoint->WorldCenter(), data.DurationForOneItem);
    // Each star waits its turn: with a delta of 0.1 s, the third leaves after 0.2 s.
    Animate(star, Timeline().At(data.Delta * index).Add(flight).Then().Signal([](SceneObject& landed) {
      landed.Destroy();
    }));
  }
}

}  // namespace lorvane::modes
