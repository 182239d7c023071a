/*
 * Declares the console entries for the leaderboard: reward overrides, its popups, and the state
 * held by the tournament and cup controllers. Popups that need no data are opened through Showing,
 * which resolves them from the container at the moment of use. The end popup needs a result to
 * show, so it is injected and given an invented one. Read-only entries ask the controllers afresh
 * each time, and the forced refresh makes the tournament controller fetch its data again.
 */
#include "debug/options/tournament_options.h"

#include <limits>

#include "contracts/session/debug_settings.h"
#include "data/profile/user_data.h"
#include "debug/options/showing.h"
#include "hud/common_injectables.h"
#include "navigation/views/i_navigation_manager.h"
#include "screens/tournament/popups/end_tournament_popup.h"
#include "screens/tournament/popups/explanation_popups.h"
#include "screens/tournament/popups/notifications_popup.h"
#include "screens/tournament/popups/pseudo_change_popup.h"
#include "screens/tournament/popups/pseudo_change_with_avatars_popup.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "screens/tournament/state/leaderboard_cup_controller.h"

namespace lorvane::debug {
namespace {

// Of a season that no server knows.
contracts::LeaderboardInfo MadeUpResult() {
  // State and ResultInfo belong together: HasResult announces the result that is filled in here.
  // The value goes straight to the popup, so the tournament controller keeps its own info.
  return {.State = contracts::LeaderboardState::HasResult,
          .SeasonId = std::numeric_limits<int>::min(),
          .ChestsConfigs = screens::DefaultChests,
          .ResultInfo = contracts::LeaderboardResultInfo{
              .Reward = {400, 20}, .NbUserInGroup = 50, .UserPosition = 1, .Rank = 10, .Score = 10}};
}

}  // namespace

void TournamentOptions::Declare(OptionList& options) {
  using namespace screens;
  // A reference to the container itself, which the Showing actions go on using after Declare has
  // returned. The container therefore has to outlive the options.
  Container& services = *common_->Container;
  options.Category("Leaderboard")
      .Variable("CoinsRewardDisplayOverride", settings_->CoinsRewardDisplayOverride)
      .Variable("TrophiesRewardDisplayOverride", settings_->TrophiesRewardDisplayOverride)
      .Action("GoToLeaderBoard",
              [this] { common_->NavigationManager->GoTo(contracts::ViewEntityId::Leaderboard); })
      .Action("ResetLeaderboardTutorial", [this] { profile_->SetTournamentTutorialViewed(false); })
      .Action("OpenLeaderBoardHelpPopup", Showing<LeaderboardHelpPopupFlowEntity>(services))
      .Action("OpenLeaderBoardEndTournamentPopup", [this] { endPopup_->DisplayPopup(MadeUpResult()); })
      .Action("OpenLeaderBoardPseudoChangePopup", Showing<LeaderboardPseudoChangePopupFlowEntity>(services))
      .Action("OpenLeaderBoardPseudoChangeWithAvatarsPopup",
              Showing<LeaderboardPseudoChangeWithAvatarsPopupFlowEntity>(services))
      .Action("OpenLeaderBoardEventPopup", Showing<LeaderboardEventPopupFlowEntity>(services))
      .Action("OpenLeaderBoardNotificationsPopup", Showing<LeaderboardNotificationsPopupFlowEntity>(services))
      .Action("OpenLeaderBoardGameboardTutorialPopup",
              Showing<LeaderboardGameboardTutoPopupFlowEntity>(services))
      .ReadOnly("LeaderboardState", [this] { return ToString(tournament_->CurrentInfo()); })
      .ReadOnly(
          "LeaderboardPosition",
          [this] {
            // Without a position yet, the value of a default LeaderboardPosition is shown, so the
            // entry always has a number to print.
            return std::to_string(tournament_->Position().Value().value_or(LeaderboardPosition()).Position);
          })
      .ReadOnly("LeaderboardCupCount", [this] { return std::to_string(cups_->Cups().Value().Count); })
      .ReadOnly("SeasonName", [this] { return tournament_->CurrentInfo().SeasonName; })
      .Action("ForceRefreshLeaderboard",
              [this] { tournament_->RefreshData(LeaderboardRefreshReason::Debug); });
}

}  // namespace lorvane::debug
