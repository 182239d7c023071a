/*
 * Picks the popup that greets the player at home. Run asks its checks one after another and stops
 * at the first that shows something; the closing of that popup becomes a HomeCheckState that tells
 * home whether to go on, stop or move to another view. Then and IfConfirmed bring the different
 * answers of the checks into that one form. CheckAskAuth stands apart and counts its own calls.
 */
#include "shell/home/home_checks.h"

#include <algorithm>
#include <vector>

#include "backend/messaging/admin_message_controller.h"
#include "collections/cards/collectibles_controller.h"
#include "data/profile/user_data.h"
#include "engagement/sign_in/ask_auth_popup.h"
#include "engagement/sign_in/auth_gift_popup.h"
#include "engagement/update_reward/update_reward_controller.h"
#include "engagement/updates/launch_update_check.h"
#include "engagement/updates/update_needed_popup.h"
#include "engagement/welcome_back/welcome_back_controller.h"
#include "hud/common_injectables.h"
#include "modes/daily_bonus/daily_bonus_popup.h"
#include "modes/daily_puzzle/daily_puzzle_controller.h"
#include "modes/refund/rack_hint_refund_popup.h"
#include "screens/teams/buttons/team_entrances.h"
#include "screens/tournament/leaderboard_entry_points.h"
#include "shell/side_menu/navigation_drawer_controller.h"

namespace lorvane::shell {
namespace {

// Nothing when the check does not apply.
using Outcome = std::optional<Observable<HomeCheckState>>;

// Turns the closing of a popup into a fixed state, whatever the player did in it. An empty input
// stays empty, which Run takes as a sign to try the next check.
Outcome Then(const std::optional<Observable<Unit>>& closed, HomeCheckState state) {
  if (!closed) return std::nullopt;
  return closed->Select([state] { return state; });
}

// A player who declines is shown the next popup.
Outcome IfConfirmed(const std::optional<Observable<bool>>& answer, HomeCheckState state) {
  if (!answer) return std::nullopt;
  // The state is captured by value because the answer arrives long after this function has
  // returned. With Finished, for example, a yes ends the greeting and a no gives Continue.
  return answer->Select([state](bool confirmed) { return confirmed ? state : HomeCheckState::Continue; });
}

}  // namespace

Observable<HomeCheckState> HomeChecks::Run() {
  using enum HomeCheckState;
  // The order is the priority. The checks are wrapped in functions because asking one may already
  // open its popup; calling them all up front could open several at once and use up their turns.
  const std::vector<Callback<Outcome()>> checks = {
      [this] { return Then(CheckUpdateNeeded(), Continue); },
      [this] { return Then(adminMessages_->Check(), Continue); },
      [this] { return Then(updateReward_->Check(), Continue); },
      [this] { return Then(rackHintRefund_->Check(), Continue); },
      [this] { return Then(CheckConnectionGift(), Continue); },
      [this] { return Then(welcomeBack_->Check(common_->Config()), Continue); },
      [this] { return Then(drawer_->CheckShowTutorial(), Finished); },
      [this] { return Then(collectibles_->CheckNewCollectionTuto(), Continue); },
      [this] { return IfConfirmed(collectibles_->CheckCollectionEvent(), Finished); },
      [this] { return IfConfirmed(tournament_->CheckLeaderboardEvent(), Finished); },
      [this] { return IfConfirmed(teams_->CheckLeagueEvent(), Finished); },
      [this] { return Then(dailyBonus_->CheckDailyBonus(), Continue); },
      [this] { return Then(teams_->CheckTeamTutorial(), ToTeam); },
      [this] { return Then(dailyPuzzle_->CheckDailyPuzzleTuto(), ToCalendar); },
  };
  for (const auto& check : checks) {
    // Returning here leaves the later checks untouched, so they are still due at the next run.
    if (const Outcome outcome = check()) return *outcome;
  }
  return Observable<HomeCheckState>::Return(Finished);
}

std::optional<Observable<Unit>> HomeChecks::CheckUpdateNeeded() {
  const auto update = updateCheck_->TakeUpdate();
  if (!update) return std::nullopt;
  // The popup is told whether the update is mandatory; for any other kind it gets false.
  return updateNeededPopup_->DisplayPopup(update == engagement::UpdateType::MandatoryUpdateAvailable);
}

std::optional<Observable<Unit>> HomeChecks::CheckConnectionGift() {
  // Nothing here marks the gift as given. Until AuthenticationRewardGiven turns true, this check
  // stays due and keeps Run from reaching the ones below it.
  if (!common_->UserData->Connected() || common_->UserData->AuthenticationRewardGiven()) return std::nullopt;
  return authGiftPopup_->DisplayAndGetClosedStream();
}

// Counts down over calls and shows the popup when the count runs out. With an interval of 3 and a
// counter of 3, two calls store 2 and 1 and show nothing; the third reaches 0, stores 3 again and
// shows it. A counter that starts at 0 or 1 shows it at the first call that counts.
std::optional<Observable<Unit>> HomeChecks::CheckAskAuth() {
  data::UserData& profile = *common_->UserData;
  const std::int64_t level =
      std::max(profile.HighestUnlockedMainLevel.Value(), profile.HighestUnlockedExpertLevel.Value());
  const std::int64_t firstLevel = common_->Config().GetLong("authentication_suggest_when_unlocking_level");
  const std::int64_t interval =
      common_->Config().GetLong("authentication_suggest_at_launch_repetition_interval");
  // Comes before the countdown, so calls made while connected or below the level use up no steps.
  // An interval of zero or less switches the suggestion off.
  if (profile.Connected() || level < firstLevel || interval <= 0) return std::nullopt;

  const std::int64_t stepsLeft = profile.AuthenticationLaunchStepCounter() - 1;
  profile.SetAuthenticationLaunchStepCounter(stepsLeft > 0 ? stepsLeft : interval);
  if (stepsLeft > 0) return std::nullopt;
  return askAuthPopup_->DisplayAndGetClosedStream();
}

}  // namespace lorvane::shell
