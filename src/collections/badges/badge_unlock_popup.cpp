/*
 * Builds the popup for an earned badge, fills it in and plays its animation. BuildBadgeUnlockPopup
 * prepares one timeline for each position in a rank, because the bar stops at a different place
 * for each. Configure sets the texts and the badges to their state before the reveal. OnBeforeOpen
 * configures once more and then plays the timeline of the badge's position, so the animation
 * starts from that state.
 */
#include "collections/badges/badge_unlock_popup.h"

#include <stdexcept>

#include "collections/badges/bonus_words_popup_badge_behaviour.h"
#include "engine/animation/timeline.h"
#include "engine/text/localized_label.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "presentation/decor/mask_interaction_parameters.h"
#include "presentation/decor/popup_decoration.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/kit/kit.h"
#include "presentation/labels/simple_text_value_increment_behaviour.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::collections {
namespace {

using namespace presentation;
using Exposer = BadgeUnlockPopupFlowExposer;

constexpr float LargeBadgeSize = 340;
constexpr float SmallBadgeSize = 150;
constexpr float BarWidth = 720;
// The bottom margin is larger than the top one.
constexpr Insets BarMargins{.Top = 64, .Bottom = 104};
// As a share of the bar.
constexpr float LastBadgeAt = 0.92f;

constexpr Seconds CountStart{0.35};
constexpr Seconds CountTime{1.1};
constexpr Seconds RevealTime{0.45};
constexpr float RevealSwell = 1.25f;
constexpr float WobbleDegrees = 7;

constexpr Vec2 ShineSize{180, 2600};
constexpr float ShineTilt = -20;
// The band starts this far to the left of the centre and ends as far to the right, 1800 in all.
constexpr float ShineTravel = 900;
constexpr Seconds ShineTime{0.9};
constexpr Color ShineColor = look::White.WithAlpha(0.6f);

// A band of light that sweeps across the card as it opens, and again as the badge is earned.
Ref<PopupDecorationContainerBehaviour> AddShine(const PopupFrame& popup) {
  const Ornament ornament = popup.Decorate(MaskInteraction::Inside);
  const auto shine = ornament.Art()
                         .Picture("effects/shine")
                         .Named("shine")
                         .Tinted(ShineColor)
                         .Size(ShineSize.x, ShineSize.y)
                         .Pin(anchor::Center);
  shine->SetType(ImageType::Stretch);
  shine.Object().SetRotation(ShineTilt);
  // The band is active only while it slides. Then() puts the deactivation after the slide instead
  // of beside it.
  ornament.Appear(Timeline()
                      .Activate(shine)
                      .Slide(shine, {-ShineTravel, 0}, {ShineTravel, 0}, ShineTime, Ease::InOutSine)
                      .Then()
                      .Deactivate(shine));
  // The holder is handed back so that the unlock timeline can trigger the sweep a second time.
  return ornament.Holder();
}

float PlaceOnBar(std::size_t position) {
  // For three positions this gives about 0.31, 0.61 and 0.92. Both the markers and the end of the
  // fill use it, so the bar stops exactly at the earned badge.
  return LastBadgeAt * static_cast<float>(position + 1) / static_cast<float>(Exposer::Positions);
}

Ref<BonusWordsPopupBadgeBehaviour> AsBadge(const Box& stack, float side) {
  return stack.Object().Add<BonusWordsPopupBadgeBehaviour>(stack, side);
}

// Runs the number, the bar and the wobble of the large badge for the same time, so they end
// together. The number's share goes to 1 for every badge, while the bar goes only as far as the
// badge's marker.
Timeline CountUp(const Exposer& popup, std::size_t position) {
  // The lambdas hold the references themselves and not the exposer, which is a local of the
  // builder.
  const auto count = [text = popup.foundWordsTextBehaviour](float share) { text->Completion = share; };
  const auto fill = [bar = popup.badgeProgressBar](float share) { bar->SetFillAmount(share); };
  return Timeline()
      .Drive(count, 0, 1, CountTime)
      .Drive(fill, 0, PlaceOnBar(position), CountTime)
      .Wobble(popup.largeBadge, WobbleDegrees, CountTime);
}

// Switches on the coloured background while the shell over it fades, so the badge comes out from
// beneath. The shell is gone halfway through the swell.
Timeline Reveal(const Ref<BonusWordsPopupBadgeBehaviour>& badge) {
  return Timeline()
      .Activate(badge->BackgroundImage)
      .Fade(badge->BackgroundOffImage, 1, 0, RevealTime / 2)
      .Pulse(badge, RevealSwell, RevealTime);
}

// The music dips under the badge's sound, and comes back once it has rung out.
Callback<void(SceneObject&)> BadgeSound() {
  return SfxSignal(Sfx::BadgeUnlock, &PlaySfxBehaviour::PlaySfxWithMusicFade_0101_PlayFadeEndFade);
}

Callback<void(SceneObject&)> ShineAgain(const Ref<PopupDecorationContainerBehaviour>& shine) {
  // Keeps the decoration's reference and tests it when the signal fires, so an empty one is passed
  // over.
  return [shine](SceneObject&) {
    if (shine) shine->SetAnimatorTrigger(Ornament::Appearing);
  };
}

}  // namespace

Exposer BuildBadgeUnlockPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("Badges/Unlocked"));
  const Ref<PopupDecorationContainerBehaviour> shine = AddShine(popup);
  const Box body = popup.Body();
  const Box stage = body.Stack("stage");
  const auto rays = stage.Slot("rays", LargeBadgeSize).Glow();
  // Stands apart from the three on the bar: it shows the earned badge, whatever its position.
  const auto largeBadge = AsBadge(stage.Stack("earned"), LargeBadgeSize);
  // The count below says as much.
  largeBadge->milestoneText->Object().Parent()->SetActive(false);
  const auto name = body.Heading("name");
  const Box total = body.Column("total").Gap(0);
  const auto count = total.Amount("count");
  total.Caption(Text("BonusWords/Title"));
  const auto bar = body.Column("bar").Padding(BarMargins).Width(BarWidth).Gauge();
  // Hidden until the timeline activates it at the reveal.
  const auto confetti = popup.Screen().Confetti().Hidden();

  Exposer exposer{{{popup}, body.Button("continue", Tone::Confirm, Text("Common/Continue"))}};
  // The count, the large badge and the bar have to be set before the loop, because CountUp takes
  // them from the exposer while it builds each timeline.
  exposer.badgeName = name;
  exposer.foundWordsTextBehaviour = count.Object().Add<SimpleTextValueIncrementBehaviour>(count);
  exposer.largeBadge = largeBadge;
  exposer.badgeProgressBar = bar;
  for (std::size_t position = 0; position < Exposer::Positions; ++position) {
    // The names count from 1, the positions from 0.
    const auto badge =
        AsBadge(bar.AddMarker(PlaceOnBar(position), fmt::format("badge_{}", position + 1)), SmallBadgeSize);
    exposer.badgeBehaviours[position] = badge;
    // First the count, then everything else at once. The large badge and its small twin on the bar
    // are revealed together; the other small badges keep the state that Configure gave them.
    exposer.BadgeUnlockPlayableData[position] = {body.Object(), Timeline()
                                                                    .At(CountStart)
                                                                    .Add(CountUp(exposer, position))
                                                                    .Then()
                                                                    .Signal(BadgeSound())
                                                                    .Signal(ShineAgain(shine))
                                                                    .Add(Reveal(largeBadge))
                                                                    .Add(Reveal(badge))
                                                                    .PopIn(rays, RevealTime)
                                                                    .Activate(confetti)};
  }
  return exposer;
}

// Sets the popup to the moment before the badge is earned, and can be called again for another
// badge, since it sets each value anew.
void Exposer::Configure(const BadgeSettings& settings, Badge badge) const {
  // Checked before any widget changes, so a position that is refused leaves the popup as it was.
  if (badge.Position < 0 || badge.Position >= std::ssize(badgeBehaviours)) {
    throw std::out_of_range("currentBadgeIndex");
  }
  // The number runs from the previous milestone to this one, but the bar starts empty for every
  // badge.
  foundWordsTextBehaviour->StartValue = settings.StartOf(badge);
  foundWordsTextBehaviour->EndValue = settings.MilestoneOf(badge);
  badgeProgressBar->SetFillAmount(0);
  ShowText(*badgeName,
           settings.BadgeRanks.at(static_cast<std::size_t>(badge.Rank)).BadgeRankNameLocalizedString);
  // Passed as not reached, as its reveal belongs to the timeline.
  largeBadge->Configure(settings, badge, false);
  Badge shown{badge.Rank, 0};
  for (const auto& widget : badgeBehaviours) {
    // Badges compare by rank and then by position, and here the rank is the same. For position 1
    // the first widget is shown as reached, the second and third as not.
    widget->Configure(settings, shown, shown < badge);
    ++shown.Position;
  }
}

void BadgeUnlockPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) {
  // The token picks the badge of this particular display.
  exposer.Configure(*badgeSettings_, badges_.GetConfigureData(token));
}

void BadgeUnlockPopupFlowEntity::OnBeforeOpen(navigation::PopupFlowToken token, ExposerType& exposer) {
  // A later badge may have joined this display during its delay.
  ConfigureExposer(token, exposer);
  const auto position = static_cast<std::size_t>(badges_.GetConfigureData(token).Position);
  // Configure has already refused a position out of range. Hold keeps the last frame, so the badge
  // stays revealed while the popup is open.
  exposer.BadgeUnlockPlayableData.at(position).Play(WrapMode::Hold);
}

}  // namespace lorvane::collections
