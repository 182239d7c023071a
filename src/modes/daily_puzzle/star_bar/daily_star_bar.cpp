/*
 * Joins the star gauge to the stars that fly towards it. The fill calls pass straight to the
 * gauge, while FlyStarFrom completes a stored flight with its two ends, launches it and returns
 * how long to wait. The installer builds the gauge in the game screen's slot and binds the bar
 * that holds it.
 */
#include "modes/daily_puzzle/star_bar/daily_star_bar.h"

#include "engine/core/container.h"
#include "hud/flights/front_exposer.h"
#include "modes/daily_puzzle/star_bar/daily_puzzle_progress_bar.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float FlyingStarSize = 96;
// Of a flight's generous length, by when the star has landed and been seen.
constexpr double LandingShare = 0.65;

Ref<SceneObject> BuildFlyingStar(Kit& kit) {
  kit.Stack().Picture("items/star", FlyingStarSize);
  return kit.Root();
}

}  // namespace

void DailyStarBar::Show(int wordCount) { gauge_->Show(*settings_, wordCount); }

void DailyStarBar::SetFillAmount(float share) { gauge_->SetFillAmount(share); }

void DailyStarBar::SmoothSetFillAmount(float share) { gauge_->SmoothSetFillAmount(share); }

Seconds DailyStarBar::FlyStarFrom(SceneObject& cell) {
  // A copy, so the ends of one flight do not stay in the shared settings.
  AddStarData flight = flight_;
  flight.Parent = front_->addCoinsAnimationParent;
  flight.StartPoint = cell;
  // Chosen from the fill as it stands, so a SetFillAmount that passes a star before this call
  // sends the flight to the one after.
  flight.EndPoint = gauge_->CurrentStep();
  FlyStars(flight);
  // One star with a delta of 0.1 s and a duration of 1 s gives 0.65 * (0.1 + 2), or 1.365 s.
  return LandingShare * (flight.Delta * flight.NbItems + 2 * flight.DurationForOneItem);
}

void DailyStarBarInstaller(Container& container, const JsonReader& flight) {
  const Kit kit(container, *container.Resolve<hud::GameScreenSlots>().starBarSlot);
  const Box bar = kit.Stack();
  const Ref<DailyPuzzleProgressBarBehaviour> gauge = bar.Object().Add<DailyPuzzleProgressBarBehaviour>(bar);
  // The parent and both ends stay unset here, as FlyStarFrom fills them in for each flight.
  container.Bind<DailyStarBar, hud::IDailyStarBar>(
      gauge, AddStarData{.Star = kit.Template("flying_star", BuildFlyingStar),
                         .Delta = Seconds{flight.Get<double>("delta")},
                         .DurationForOneItem = Seconds{flight.Get<double>("durationPerItem")}});
}

}  // namespace lorvane::modes
