/*
 * Builds the timeline of one flight and plays it through a TimelinePlayer on the same object.
 * FlightTemplate creates that object. SetAnimationParameters must run before PlayAnimation,
 * because it is what hands the player its timeline. The icons form one clip, and the optional
 * amount bubble is merged into the same timeline.
 */
#include "hud/flights/add_currency_animation_behaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/currency/add_currency_clip.h"
#include "presentation/kit/look.h"

namespace lorvane::hud {
namespace {

using namespace presentation;

constexpr Vec2 IconSize{104};
// Wider than the box between the two ends, so that icons which fly straight up still fan out.
constexpr float Dispersion = 1.5f;

constexpr Vec2 BubbleSize{320, 80};
constexpr Vec2 BubbleOffset{0, -92};
constexpr float BubbleOutline = 5;
constexpr Seconds BubbleFadeTime = 0.12s;

// The lambda owns its copy of the sprite, so the template can be kept after this call returns.
// Each call adds a new icon under the parent it is given.
ObjectTemplate IconTemplate(Sprite sprite) {
  return [sprite = std::move(sprite)](SceneObject& parent) -> Ref<SceneObject> {
    SceneObject& icon = parent.AddChild("icon").SetSize(IconSize);
    icon.Add<Image>(sprite, ImageType::Fit);
    icon.Add<CanvasGroup>();
    return icon;
  };
}

}  // namespace

void AddCurrencyAnimationBehaviour::OnAdded() { director_ = Object().Add<TimelinePlayer>(); }

// Adds new children at each call, so an instance is meant for a single flight.
void AddCurrencyAnimationBehaviour::SetAnimationParameters(const AddCurrencyData& flight) {
  Timeline timeline = AddIcons(flight);
  // AddBubble dereferences WalletValuePoint, so a flight without one must not reach it, even if
  // the bubble is asked for.
  if (bubble_ == AmountBubble::Shown && flight.WalletValuePoint) timeline.Add(AddBubble(flight));
  director_->SetTimeline(std::make_shared<const Timeline>(std::move(timeline)));
}

void AddCurrencyAnimationBehaviour::PlayAnimation() { director_->Play(); }

Timeline AddCurrencyAnimationBehaviour::AddIcons(const AddCurrencyData& flight) {
  SceneObject& icons = Object().AddChild("icons").Stretch();
  auto& config = icons.Add<AddCurrencyConfig>();
  config.SetNbItems(flight.NbItems);
  config.SetTimeBetweenItems(flight.Delta);
  config.SetDurationForOneItem(flight.DurationForOneItem);

  const auto clip = std::make_shared<AddCurrencyPlayableBehaviour>(
      AddCurrencyAsset{.Parent = icons,
                       .StartPoint = flight.StartPoint,
                       .EndPoint = flight.EndPoint,
                       .StartCamera = flight.StartCamera,
                       .EndCamera = flight.EndCamera,
                       .ForegroundCamera = flight.FrontCamera,
                       .Prefab = IconTemplate(icon_),
                       .Config = config,
                       .BezierMidPointDispersion = Dispersion});
  return Timeline().Clip(icons, clip, flight.AnimationDuration());
}

Timeline AddCurrencyAnimationBehaviour::AddBubble(const AddCurrencyData& flight) {
  SceneObject& bubble = Object().AddChild("amount").SetSize(BubbleSize);
  // The position is taken once, when the timeline is built. The bubble does not follow a counter
  // that moves later.
  bubble.SetWorldPosition(flight.WalletValuePoint->WorldCenter() + BubbleOffset);
  bubble.Add<Label>(fmt::format("+{}", flight.Amount), look::TitleSize)
      .SetColor(look::Gold)
      .SetOutline(look::Ink, BubbleOutline);

  // The fade is timed to end with the flight: one of 1 s starts fading at 0.88 s. A flight shorter
  // than 0.12 s would give a negative start, so that is raised to 0.
  const Seconds fadeOutAt = std::max(flight.AnimationDuration() - BubbleFadeTime, Seconds::zero());
  return Timeline().PopIn(bubble).At(fadeOutAt).Fade(bubble, 1, 0, BubbleFadeTime);
}

// The returned object carries the behaviour itself, not a child of it, so whoever creates a flight
// can fetch the component straight from the result.
ObjectTemplate FlightTemplate(Sprite icon, AmountBubble bubble) {
  return [icon = std::move(icon), bubble](SceneObject& parent) -> Ref<SceneObject> {
    SceneObject& flight = parent.AddChild("flight").Stretch();
    flight.Add<AddCurrencyAnimationBehaviour>(icon, bubble);
    return flight;
  };
}

}  // namespace lorvane::hud
