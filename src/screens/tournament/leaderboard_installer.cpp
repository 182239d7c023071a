/*
 * Registers the tournament's objects in one container: the state holders, the home button with the
 * entry points, the main view, and the popups through their own installers. These bindings are
 * what the Inject members of the tournament's classes resolve against, so a new class that others
 * inject needs its binding here or in one of the installers called.
 */
#include "screens/tournament/leaderboard_installer.h"

#include "foundation/binding.h"
#include "navigation/views/bind_view_entity.h"
#include "screens/shared/service_trouble.h"
#include "screens/tournament/home/leaderboard_button.h"
#include "screens/tournament/leaderboard_entry_points.h"
#include "screens/tournament/popups/end_tournament_popup.h"
#include "screens/tournament/popups/explanation_popups.h"
#include "screens/tournament/popups/notifications_popup.h"
#include "screens/tournament/popups/pseudo_change_popup.h"
#include "screens/tournament/popups/pseudo_change_with_avatars_popup.h"
#include "screens/tournament/popups/tuto_to_avatar_popup.h"
#include "screens/tournament/popups/unlock_chest_popup.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "screens/tournament/state/leaderboard_cup_controller.h"
#include "screens/tournament/state/leaderboard_loader.h"
#include "screens/tournament/state/leaderboard_score_controller.h"
#include "screens/tournament/view/leaderboard_view_entity.h"

namespace lorvane::screens {

void LeaderBoardInstaller(Container& container) {
  container.Bind<ServiceTrouble>();
  BindController<LeaderboardLoader>(container);
  // Bound under two types, because LeaderboardEntryPoints injects the class itself while the home
  // button injects only ILeaderboardStatus.
  BindController<LeaderBoardController, contracts::ILeaderboardStatus>(container);
  BindController<LeaderboardScoreController>(container);
  BindController<LeaderBoardCupController>(container);

  BindController<LeaderboardButtonDisplayBehaviour>(container);
  BindController<LeaderboardEntryPoints>(container);
  // Injected by the end popup too, which adds the cups here when it is cancelled before they are
  // paid.
  container.Bind<LeaderboardChests>();
  navigation::BindViewEntity<LeaderboardViewEntity>(container, "Leaderboard/LeaderboardView",
                                                    BuildLeaderboardView);

  // Includes the event popup that LeaderboardEntryPoints injects for players who are not in a
  // group.
  LeaderboardExplanationPopupsInstaller(container);
  LeaderboardNotificationsPopupInstaller(container);
  LeaderboardEndTournamentPopupInstaller(container);
  LeaderboardUnlockChestPopupInstaller(container);
  LeaderboardTutoToAvatarPopupInstaller(container);
  LeaderboardPseudoChangePopupInstaller(container);
  LeaderboardPseudoChangeWithAvatarsInstaller(container);
}

}  // namespace lorvane::screens
