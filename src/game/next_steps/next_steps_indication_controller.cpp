/*
 * Chooses one unlock to announce when the game view is ready, and animates its banner. Decide
 * gathers the facts from the profile and the config, FindNextStep weighs them without any state of
 * its own, and Show displays the result. Dismiss fades the banner once a word is being written.
 * Show and Dismiss share motion_ and cancel it before starting anew, so two animations never
 * compete for the banner.
 */
#include "game/next_steps/next_steps_indication_controller.h"

#include <limits>
#include <stdexcept>

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "data/puzzle/puzzle_info.h"
#include "data/tutorial/tutorial_status.h"
#include "engine/animation/timeline.h"
#include "engine/text/localized_label.h"
#include "game/level/current_level.h"
#include "game/view/game_view_entity.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"

namespace lorvane::game {
namespace {

constexpr int DailyPuzzleLevel = 100;
// Marks the lack of a letter hint to wait for; Decide turns it into an empty optional.
constexpr int Never = std::numeric_limits<int>::max();
// The first level of any later world lies beyond a level number.
constexpr int LastNumberedWorld = (std::numeric_limits<int>::max() - data::PuzzleInfo::FirstWorldNbLevel) /
                                  data::PuzzleInfo::OtherWorldNbLevel;

LocalizedString TextOf(NextStep::Message message) {
  switch (message) {
    case NextStep::Message::NewHint: return Text("NextSteps/NewHint");
    case NextStep::Message::Collection: return Text("NextSteps/Collection");
    case NextStep::Message::DailyPuzzle: return Text("NextSteps/DailyPuzzle");
  }
  // Reached only by a value outside the enum, as each named message returns above.
  throw std::out_of_range("message");
}

}  // namespace

// Picks the nearer of the two goals. At highest level 40, a hint at level 60 wins over the daily
// puzzle at 100, but a hint at 120 doesn't. At 110 the daily puzzle is out, so the hint at 120 is
// announced.
std::optional<NextStep> FindNextStep(std::int64_t highestLevel, std::optional<int> letterHintWorld) {
  std::optional<NextStep> next;
  if (highestLevel <= DailyPuzzleLevel) next = {NextStep::Message::DailyPuzzle, DailyPuzzleLevel};
  // The bound is tested before the level is computed, because the first level of a later world
  // would overflow an int.
  if (letterHintWorld && *letterHintWorld <= LastNumberedWorld) {
    const int level = data::PuzzleInfo::GetLevelIndexForLevelIndexInChapter(0, *letterHintWorld, 0);
    // On a tie the hint wins, and a hint level already reached is passed over.
    if (level > highestLevel && (!next || level <= next->Level)) next = {NextStep::Message::NewHint, level};
  }
  return next;
}

void NextStepsIndicationController::InitializeController() {
  view_->ReadyToOpen().Subscribe([this] { Show(Decide()); }).AddTo(Disposable);
  wordWritingStream_->WhereTrue().Subscribe([this] { Dismiss(); }).AddTo(Disposable);
}

// Reads the current level without a check, so one must be loaded before the view reports that it
// is ready. Levels that aren't main ones, and those that start in the tutorial, announce nothing.
std::optional<NextStep> NextStepsIndicationController::Decide() const {
  const data::UserData& profile = *common_->UserData;
  const data::LevelKindEnum kind = current_->Value->LevelKind();
  if (kind != data::LevelKindEnum::Main ||
      data::TutorialStatus::StartsInTutorialGame(kind, profile.MainTutorialStep.Value()))
    return std::nullopt;

  // The config matters only while the letter hint is locked.
  const int world = profile.LetterHintIsLocked()
                        ? common_->Config().GetInt("unlock_letter_hint_when_finishing_world")
                        : Never;
  return FindNextStep(profile.HighestUnlockedMainLevel.Value(),
                      world == Never ? std::nullopt : std::optional(world));
}

void NextStepsIndicationController::Show(const std::optional<NextStep>& step) {
  SceneObject& banner = *exposer_->nextStepsIndication;
  // Otherwise an unfinished Dismiss could still switch off the banner that is about to be shown.
  motion_.Cancel();
  // Without a step, this also hides a banner left from the level before.
  banner.SetActive(step.has_value());
  if (!step) return;
  ShowText(*exposer_->nextStepsText, TextOf(step->What).Named("Level", step->Level));
  // The fade starts after 0.8 s and takes 0.4 s, so the banner is fully visible at 1.2 s.
  motion_ = Animate(banner, Timeline().At(0.8s).Fade(banner, 0, 1, 0.4s));
}

void NextStepsIndicationController::Dismiss() {
  SceneObject& banner = *exposer_->nextStepsIndication;
  // Writing more words while the banner is hidden starts no new animation.
  if (!banner.IsActive()) return;
  motion_.Cancel();
  motion_ = Animate(banner, Timeline().FadeTo(banner, 0, 0.1s).Then().Deactivate(banner));
}

}  // namespace lorvane::game
