/*
 * Reduces the team's info to one button state and builds the round button that displays it. The
 * constructor creates the parts once, and Show then only switches them and the bounce on or off,
 * so it can be repeated with any state. Most parts follow the state, but the clock follows the
 * league's end time.
 */
#include "screens/teams/buttons/league_button_face.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "presentation/kit/plate.h"
#include "screens/teams/buttons/league_time_left_behaviour.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

constexpr float MarkSize = 72;
constexpr float MarkIconSize = 44;
constexpr Vec2 MarkOffset{-20, -20};
constexpr float BounceScale = 1.2f;

Ref<SceneObject> AddMark(const Box& face, std::string name, Surface surface, std::string_view icon) {
  const Box mark = face.Stack(std::move(name)).On(surface, look::PillRadius).Size(MarkSize);
  mark.Icon(icon, MarkIconSize);
  return mark.Straddle(anchor::TopRight, MarkOffset).Hidden();
}

}  // namespace

// The order of the tests decides. Maintenance comes before errors in general, so info that counts
// as both gets the maintenance state, and an error outranks the league: a waiting result still
// gives ServiceError. What matches no test is None.
LeagueButtonState LeagueButtonStateOf(const TeamInfo& info) {
  if (info.State == TeamState::ServerMaintenance) return LeagueButtonState::ServerMaintenance;
  if (info.IsError()) return LeagueButtonState::ServiceError;
  if (info.LeagueInfo.IsRunning()) return LeagueButtonState::Active;
  if (info.LeagueInfo.State == TeamLeaderboardState::WaitForResult)
    return LeagueButtonState::WaitForResultActive;
  if (info.LeagueInfo.State == TeamLeaderboardState::HasResult) return LeagueButtonState::ResultActive;
  return LeagueButtonState::None;
}

ServiceMarks::ServiceMarks(const Box& face)
    : ServiceErrorRoot(AddMark(face, "error", Surface::Alert, "icons/warning")),
      ServerMaintenanceError(AddMark(face, "maintenance", Surface::Gold, "icons/wrench")) {}

void ServiceMarks::Show(bool serviceError, bool maintenance) const {
  ServiceErrorRoot->SetActive(serviceError);
  ServerMaintenanceError->SetActive(maintenance);
}

// Members are built in the order of their declaration, so button_ has to stay ahead of tag_ and
// marks_, which are made from it.
LeagueButtonFace::LeagueButtonFace(const Box& slot, float diameter, const Wording& tag)
    : button_(slot.RoundButton("button", "home/league", diameter).NeverGreyed()),
      tag_(button_.AddTag(tag).Named("tag")),
      marks_(button_.Face()) {
  const Box face = button_.Face();
  // A second tag beside the caller's own. Show keeps exactly one of the two on.
  const LabelPiece result = button_.AddTag(Text("League/Result")).Named("result").Tinted(look::Ink);
  result.Object().Get<Plate>()->Recolor(Surface::Gold);
  resultTag_ = result;
  resultAlert_ = face.AlertBubble();

  const Box loading = face.Stack("waiting").On(Surface::Glass, look::PillRadius).Cover();
  loading.Spinner();
  // Taking over the tag's sibling index leaves the tag after the glass cover, so it is drawn on
  // top and stays readable.
  loading.Object().SetSiblingIndex(tag_.Object().SiblingIndex());
  loadingResultRoot_ = loading;

  const Box clock = face.Pill(Surface::Glass, "clock").Straddle(anchor::Top, {0, look::Step});
  clock.Object().Add<LeagueTimeLeftBehaviour>(clock.Line("value").Sized(look::CaptionSize));
  clockRoot_ = clock;

  const PicturePiece icon = button_.Icon();
  // While "Bounce" is on, a pulse of 0.5 s and a pause of 0.6 s repeat. Once it is off, the icon
  // returns to scale 1 in 0.1 s, so a pulse cut short leaves no odd size behind.
  resultAnimation_ =
      face.Object().Add<Animator>().WhenBool("Bounce", Timeline().Pulse(icon, BounceScale, 0.5s).Then(0.6s),
                                             Timeline().ScaleTo(icon, 1, 0.1s), WrapMode::Loop);
}

void LeagueButtonFace::Show(LeagueButtonState state, const TeamLeagueInfo& league) const {
  const bool hasResult = state == LeagueButtonState::ResultActive;
  marks_.Show(state == LeagueButtonState::ServiceError, state == LeagueButtonState::ServerMaintenance);
  loadingResultRoot_->SetActive(state == LeagueButtonState::WaitForResultActive);
  // This also brings the clock back after its countdown has hidden it, since the countdown never
  // shows itself again.
  clockRoot_->SetActive(league.CurrentPeriodEndPeriodDateTime.has_value());
  tag_.Object().SetActive(!hasResult);
  resultTag_->SetActive(hasResult);
  resultAlert_->SetActive(hasResult);
  resultAnimation_->SetBool("Bounce", hasResult);
}

}  // namespace lorvane::screens
