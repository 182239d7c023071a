/*
 * Draws the tournament button on the home screen and keeps it true to the player's leaderboard
 * status. Build creates the parts for all looks at once; after that, each change of status or
 * position makes RefreshButtonState work out one look with ButtonLookOf and switch the parts to
 * match. The position bubble is decided apart from the look, since it depends on a rank being
 * known. Presses are only passed on through presses_. The countdown bubble is opened separately
 * and has its own subscriptions in countdown_.
 */
#include "screens/tournament/home/leaderboard_button.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/text/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/utilities/formatting.h"
#include "hud/common_injectables.h"
#include "hud/events/event_behaviours.h"
#include "hud/screens/home_view_exposer.h"
#include "presentation/decor/rounded_button_random_animation.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"
#include "presentation/theme/theme_exposer.h"
#include "screens/shared/bubble_animator.h"

namespace lorvane::screens {
namespace {

using namespace presentation;
using Look = LeaderboardButtonLook;

constexpr std::string_view Open = "Open";
constexpr std::string_view Bounce = "Bounce";
constexpr float MarkIconSize = 40;
constexpr Vec2 PositionOffset{-look::Step, -look::Step};

// The pill sits across the face's top right corner, the same place as the position bubble.
Ref<SceneObject> AddMark(const Box& face, const char* name, Surface surface, std::string_view icon) {
  const Box mark = face.Pill(surface, name).Padding(look::Step).Straddle(anchor::TopRight, PositionOffset);
  mark.Icon(icon, MarkIconSize);
  return mark;
}

Ref<SceneObject> AddTimeLeftTag(const ButtonPiece& button) {
  const LabelPiece tag = button.AddTag("time_left");
  tag->Object().Add<hud::WordGameTimeLeftBehaviour>(contracts::WordGameEventType::Leaderboard, tag);
  return tag;
}

Ref<SceneObject> AddResultTag(const ButtonPiece& button) {
  const LabelPiece tag = button.AddTag(Text("Tournament/Button/Result")).Tinted(look::Ink);
  tag.Object().Get<Plate>()->Recolor(Surface::Gold);
  return tag;
}

}  // namespace

// Depends on its arguments alone: the caller supplies the time and the window, so the same input
// gives the same look.
Look ButtonLookOf(const LeaderboardInfo& info, DateTime now, std::optional<Seconds> upcomingWindow) {
  using enum LeaderboardState;
  switch (info.State) {
    case None:
      // Needs both a next period and a window. With a window of 3600 seconds, a start 50 minutes
      // away gives Upcoming and one two hours away gives Hidden. A start already past gives a
      // negative difference, which also passes.
      return info.NextPeriodInfo && upcomingWindow &&
                     info.NextPeriodInfo->PeriodStartTime - now <= *upcomingWindow
                 ? Look::Upcoming
                 : Look::Hidden;
    case ServerMaintenance: return Look::Maintenance;
    case ServiceError:
    case InnerError: return Look::Error;
    case InGroup:
    case NotInGroup: return Look::Active;
    case HasResult: return Look::Result;
    case WaitForResult: return Look::Waiting;
    case Unknown:
    case NotInEvent:
    // These states are named instead of left to a default, so a compiler that checks switches can
    // point out a state added later.
    case ResultDisplayed: break;
  }
  return Look::Hidden;
}

LocalizedString UpcomingText(TimeSpan untilStart) {
  // Whole days are split off so that the rest stays under 24 hours. 1 day 02:03:04 uses the long
  // text with 1, 2 and 3; 02:03:04 uses the short one with 2, 3 and 4, seconds included.
  const auto days = std::chrono::floor<std::chrono::days>(untilStart);
  const std::chrono::hh_mm_ss rest(untilStart - days);
  if (days.count() > 0)
    return Text("Tournament/Upcoming/Long", days.count(), rest.hours().count(), rest.minutes().count());
  return Text("Tournament/Upcoming/Short", rest.hours().count(), rest.minutes().count(),
              rest.seconds().count());
}

void LeaderboardButtonDisplayBehaviour::InitializeController() {
  // Has to come first, because a refresh touches the parts, bubble and animator that it creates.
  Build();
  // The values are dropped because a refresh reads both sources afresh, whichever of them changed.
  status_->Info()
      .AsUnit()
      .Merge(status_->Position().AsUnit())
      .Subscribe([this] { RefreshButtonState(); })
      .AddTo(Disposable);
}

void LeaderboardButtonDisplayBehaviour::Dispose() {
  // Kept apart from Disposable because a countdown can end and start again during the controller's
  // life, so it needs its own disposal here.
  countdown_.Dispose();
  AbstractController::Dispose();
}

void LeaderboardButtonDisplayBehaviour::Build() {
  const Box slot = Kit(*common_->Container, *home_->leaderboardSlot).Stack();
  const ButtonPiece button =
      slot.RoundButton("cup_button", "items/cup", hud::HomeViewExposer::RoundButtonSize);
  button->OnClickAsObservable().Subscribe([this] { presses_.OnNext(); }).AddTo(Disposable);
  // Needed before the parts below, as the Upcoming picture takes its width from this icon.
  cupIconNormal_ = button.Icon();

  const Box face = button.Face();
  // Pairs each object with the look that shows it. A look may have several parts, as Upcoming and
  // Waiting do, and Hidden needs none because the whole slot is switched off.
  parts_ = {
      {Look::Upcoming, face.Picture("items/cup_soon", cupIconNormal_->Size().x)},
      {Look::Upcoming, button.AddTag(Text("Tournament/Button/Soon"))},
      {Look::Active, AddTimeLeftTag(button)},
      {Look::Waiting, face.Spinner().FromTheme(ThemeColor::Teal)},
      {Look::Waiting, button.AddTag(Text("Tournament/Button/Waiting"))},
      {Look::Result, AddResultTag(button)},
      {Look::Error, AddMark(face, "error", Surface::Alert, "icons/warning")},
      {Look::Maintenance, AddMark(face, "maintenance", Surface::Gold, "icons/wrench")},
  };
  const Box position = face.Pill(Surface::Gold, "position").Straddle(anchor::TopRight, PositionOffset);
  // Left out of the table above, since it can appear with the Active look as well as with Result.
  positionBubble_ = position;
  position_ = position.Line("value").Sized(look::CaptionSize);

  const Box bubble = slot.Stack("beside")
                         .Size(0)
                         .Straddle(anchor::Right)
                         .SpeechBubble(anchor::Left, "countdown")
                         .Pin(anchor::Left, {2 * look::Gap, 0});
  bubble.Line(Text("Tournament/Upcoming/Title")).Sized(look::CaptionSize);
  upcomingText_ = bubble.Line("time");

  // While Bounce is set the first timeline loops. The second brings scale and rotation back to 1
  // and 0, so the button does not stay frozen halfway through a bounce.
  animator_ =
      AddBubbleAnimator(slot.Object(), bubble, Open)
          .WhenBool(Bounce, Timeline().Pulse(button, 1.14f, 0.5s).Wobble(cupIconNormal_, 12, 0.7s).Then(0.7s),
                    Timeline().ScaleTo(button, 1, 0.1s).RotateTo(cupIconNormal_, 0, 0.1s), WrapMode::Loop);
}

void LeaderboardButtonDisplayBehaviour::RefreshButtonState() {
  // With no status yet, a default one stands in, so the code below needs no separate case.
  const LeaderboardInfo info = status_->Info().Value().value_or(LeaderboardInfo());
  const Look look = ButtonLookOf(info, clock_->Now(), UpcomingWindow());
  home_->leaderboardSlot->SetActive(look != Look::Hidden);
  for (const Part& part : parts_) part.Object->SetActive(part.Look == look);
  // Upcoming has its own cup picture, which takes the place of the normal icon.
  cupIconNormal_->SetActive(look != Look::Upcoming);
  animator_->SetBool(Bounce, look == Look::Result);
  // A result bounces by itself: the home screen's idle wobble leaves it be.
  if (const Ref<Animator> stirring = home_->leaderboardSlot->Get<Animator>())
    stirring->SetBool(RoundedButtonRandomAnimation::LockedParameter, look == Look::Result);

  std::optional<int> rank;
  // Tests the state and not the look, because Active also covers NotInGroup, where a position must
  // not be shown.
  if (const auto place = status_->Position().Value(); place && info.State == LeaderboardState::InGroup)
    rank = place->Position;
  // A result shows its final rank. If neither source gives one, the bubble is hidden and its old
  // text is left alone.
  if (look == Look::Result && info.ResultInfo) rank = info.ResultInfo->Rank;
  positionBubble_->SetActive(rank.has_value());
  if (rank) position_->SetText(FormatPosition(*rank));
}

// Returning nothing when the setting is off rules out the Upcoming look altogether, however near
// the next period is.
std::optional<Seconds> LeaderboardButtonDisplayBehaviour::UpcomingWindow() const {
  if (!common_->Config().GetBool("leaderboard_upcoming_window_enabled")) return std::nullopt;
  return Seconds(common_->Config().GetLong("leaderboard_upcoming_window_seconds"));
}

void LeaderboardButtonDisplayBehaviour::OpenCountdown(DateTime periodStart) {
  // Ends an earlier countdown first; otherwise two timers would write to the same label in turn.
  CloseCountdown();
  // The added first value shows the time at once instead of after a second. Each tick measures
  // again from the clock, so late ticks add up to no error. Zero is still shown, and the first
  // negative value ends the updates.
  Interval(1s)
      .StartWith({})
      .Select([this, periodStart] { return periodStart - clock_->Now(); })
      .TakeWhile([](TimeSpan left) { return left >= 0s; })
      .Subscribe([this](TimeSpan left) { ShowText(*upcomingText_, UpcomingText(left)); })
      .AddTo(countdown_);
  // Held with the ticks, so that disposing countdown_ ends the bubble's subscription along with
  // them.
  OpenBubbleUntilLift(animator_, Open).Subscribe().AddTo(countdown_);
}

}  // namespace lorvane::screens
