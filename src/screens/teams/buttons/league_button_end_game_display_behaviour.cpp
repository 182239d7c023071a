/*
 * Shows the league button at the end of a level and rolls its score from the old number to the
 * new. InitializeController builds the face and the animation that the other methods use.
 * RefreshButtonState then settles the state, which TryChangeValue checks before it counts, and
 * InitializeValue sets the number to count from. Whether the button can be tapped is worked out
 * apart from that, from the current team info and the view's permission.
 */
#include "screens/teams/buttons/league_button_end_game_display_behaviour.h"

#include "engine/animation/timeline.h"
#include "engine/scene/canvas_group.h"
#include "hud/screens/end_game_slots.h"
#include "presentation/kit/kit.h"
#include "screens/teams/league/league_score.h"
#include "screens/teams/league/league_view_entity.h"
#include "screens/teams/state/team_controller.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

constexpr float RollDistance = 36;
constexpr float BumpScale = 1.3f;
constexpr Seconds RollTime{0.3};

}  // namespace

void LeagueButtonEndGameDisplayBehaviour::InitializeController() {
  const Kit kit(*container_, *slots_->leagueSlot);
  const LabelPiece tag = face_.emplace(kit.Stack(), hud::EndGameSlots::RoundButtonSize, "score").Tag();
  SceneObject& score = tag->Object();
  const LabelPiece former =
      face_->Button().Face().Line("former").Tinted(look::White).Sized(look::CaptionSize).Cover();
  // As a child of the tag's object it follows that object's place, scale and visibility.
  former.Object().SetParent(tag.Object());
  activeTempText_ = former.Aligned(anchor::Center);
  // The old score fades out over a distance of 36 while the new one fades in from 36 on the
  // opposite side, each in 0.3 s. The pulses take twice as long, 0.6 s.
  bump_ = PlayableAssetData(kit.Root(), Timeline()
                                            .Fade(former, 1, 0, RollTime)
                                            .Slide(former, {}, {0, RollDistance}, RollTime)
                                            .Fade(score, 0, 1, RollTime)
                                            .Slide(score, {0, -RollDistance}, {}, RollTime)
                                            .Pulse(tag, BumpScale, 2 * RollTime)
                                            .Pulse(face_->Button().Icon(), BumpScale, 2 * RollTime));
  // The view's permission starts as false, so the button cannot be tapped until
  // SetInteractable(true).
  RefreshInteractable();
  teams_->Info().Subscribe([this] { RefreshInteractable(); }).AddTo(Disposable);
}

bool LeagueButtonEndGameDisplayBehaviour::RefreshButtonState() {
  const TeamInfo info = teams_->Info().Value();
  const auto score = teams_->Score().Value();
  // A score that is missing or not allowed gives None whatever the league's state, which hides the
  // slot and answers false.
  state_ = score && score->IsAllowed ? LeagueButtonStateOf(info) : LeagueButtonState::None;
  slots_->leagueSlot->SetActive(state_ != LeagueButtonState::None);
  if (state_ == LeagueButtonState::None) return false;

  face_->Show(state_, info.LeagueInfo);
  // Show has just switched the tag on or off as an object. The alpha hides the score during an
  // error without touching that switch.
  face_->Tag().Group()->SetAlpha(info.IsError() ? 0 : 1);
  return true;
}

std::optional<int> LeagueButtonEndGameDisplayBehaviour::Score() const {
  const auto score = teams_->Score().Value();
  return score ? std::optional(WholePoints(score->Score)) : std::nullopt;
}

void LeagueButtonEndGameDisplayBehaviour::InitializeValue(int value) {
  ShowScores(value, value);
  // On the first frame the new score is transparent and the old one opaque, so the number seen is
  // the old label's. Both have to hold the same value.
  bump_.EvaluateFirstFrame();
}

void LeagueButtonEndGameDisplayBehaviour::IncrementValue(int increment) {
  // Counts from the last value shown, which is 0 until one is set: after InitializeValue(12), an
  // increment of 1 rolls 12 to 13.
  TryChangeValue(activeValue_ + increment);
}

Observable<bool> LeagueButtonEndGameDisplayBehaviour::TryChangeValue(int value) {
  // Tests the state stored by RefreshButtonState, so before its first call the answer is false and
  // the numbers stay as they are.
  if (state_ != LeagueButtonState::Active) return Observable<bool>::Return(false);
  ShowScores(activeValue_, value);
  return bump_.PlayThenWhilePlayingAsObservable().Select([] { return true; });
}

void LeagueButtonEndGameDisplayBehaviour::ShowScores(int before, int now) {
  activeValue_ = now;
  activeTempText_->SetText(std::to_string(before));
  face_->Tag()->SetText(std::to_string(now));
}

void LeagueButtonEndGameDisplayBehaviour::SetInteractable(bool interactable) {
  isAllowedByView_ = interactable;
  RefreshInteractable();
}

void LeagueButtonEndGameDisplayBehaviour::RefreshInteractable() const {
  // Works from the current info and not from state_, which keeps the value of the last
  // RefreshButtonState. A league that ends in the meantime can thus change what is tappable.
  const LeagueButtonState now = LeagueButtonStateOf(teams_->Info().Value());
  const bool isAllowedByLeague = now == LeagueButtonState::Active || now == LeagueButtonState::ResultActive;
  face_->Button()->SetInteractable(isAllowedByView_ && isAllowedByLeague);
}

Observable<Unit> LeagueButtonEndGameDisplayBehaviour::OnClickAsObservable() const {
  return face_->Button()->OnClickAsObservable();
}

bool LeagueButtonEndGameDisplayBehaviour::HasLeagueInfo() const {
  return teams_->Info().Value().LeagueInfo.State != TeamLeaderboardState::Unknown;
}

bool LeagueButtonEndGameDisplayBehaviour::TryToGoToLeague() {
  return leagueView_->TryToGoTo(teams_->Info().Value());
}

}  // namespace lorvane::screens
