/*
 * Builds the game scene by running installers over its one container, from the base upwards:
 * scenery, saving and sign-in, views and screens, features, and the debug tools last. The order of
 * binding is also the order in which controllers start, and they are disposed the other way round.
 * The place of an installer in these lists is therefore part of its behaviour, and a new one
 * belongs after whatever it builds on.
 */
#include "shell/game_scene.h"

#include "backend/backend_installer.h"
#include "collections/avatars/avatar_installer.h"
#include "collections/badges/badges_controller.h"
#include "collections/cards/collectibles_installer.h"
#include "contracts/relays.h"
#include "debug/debug_installer.h"
#include "economy/economy_installer.h"
#include "engagement/engagement_installer.h"
#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "game/gameplay_installer.h"
#include "hud/hud_installer.h"
#include "modes/bonus_words/bonus_words_controller.h"
#include "modes/daily_bonus/daily_bonus_popup.h"
#include "modes/daily_puzzle/daily_puzzle_installer.h"
#include "modes/end_of_level/end_game_controller.h"
#include "modes/refund/rack_hint_refund_popup.h"
#include "native/ads/rewarded/rewarded_request_process.h"
#include "native/native_installer.h"
#include "navigation/backgrounds/background_controller.h"
#include "navigation/popups/popups_installer.h"
#include "navigation/views/views_installer.h"
#include "presentation/assets/vantor_addressable_installer.h"
#include "presentation/sound/sounds_installer.h"
#include "screens/teams/team_installer.h"
#include "screens/tournament/leaderboard_installer.h"
#include "shell/home/home_view_entity.h"
#include "shell/language/language_changed_controller.h"
#include "shell/navigation/navigation_controller.h"
#include "shell/saving/user_save_controller.h"
#include "shell/scenery.h"
#include "shell/side_menu/navigation_drawer_controller.h"
#include "shell/start_up/missing_puzzles_controller.h"
#include "shell/system_popups/delete_account_popups.h"
#include "shell/system_popups/quit_popup.h"

namespace lorvane::shell {
namespace {

void GameFlowInstaller(Container& container) {
  // First, so that it is disposed last and saves whatever the others change on their way out.
  BindController<UserSaveController>(container);
  BindController<LanguageChangedController>(container);
  contracts::GameSceneRelaysInstaller(container);
  backend::AuthInstaller(container);
}

// Sets up assets, sounds, views and popups before the HUD, home and gameplay that are shown
// through them.
void ExposersAndUIControllersInstaller(Container& container) {
  presentation::VantorAddressableInstaller(container);
  presentation::SoundsInstaller(container);
  navigation::ViewsInstaller(container);
  navigation::PopupsInstaller(container);
  navigation::GameBackgroundsInstaller(container);
  hud::HudInstaller(container);
  // Builds the home view on the spot and resolves the Scene and the CameraStackManager while doing
  // so. Both must be available by now, not merely by the time the controllers start.
  HomeInstaller(container);
  game::GameplayInstaller(container);
  NavigationDrawerInstaller(container);
  QuitPopupInstaller(container);
  DeleteAccountPopupsInstaller(container);
  // Bound after the installers of the views and popups, so that it starts after the controllers
  // they bind.
  BindController<NavigationController>(container);
  BindController<MissingPuzzlesController>(container);
}

// Controllers start in the order in which they are bound, so lower layers come first.
void FeaturesInstaller(Container& container) {
  // HomeChecks, which HomeInstaller has already bound, injects controllers and popups of several
  // features installed here, among them teams, daily bonus and daily puzzle. It must therefore not
  // be resolved before this list has run, and removing a feature means removing its check from
  // home as well.
  native::AdInstaller(container);
  native::AnalyticsInstaller(container);
  backend::AdminMessageInstaller(container);
  economy::ShopInstaller(container);
  economy::PiggyBankButtonsInstaller(container);
  collections::CollectiblesInstaller(container);
  collections::BadgesInstaller(container);
  screens::TeamInstaller(container);
  collections::AvatarInstaller(container);
  screens::LeaderBoardInstaller(container);
  engagement::EngagementInstaller(container);
  modes::EndGameInstaller(container);
  modes::BonusWordsInstaller(container);
  modes::RackHintRefundInstaller(container);
  modes::DailyPuzzleInstaller(container);
  modes::DailyBonusInstaller(container);
  backend::GamesServiceInstaller(container);
}

}  // namespace

void BuildGameScene(Scene& scene) {
  Container& container = scene.Services();
  AddScenery(scene);
  // Has to stay ahead of the groups below: UserSaveController is disposed after their controllers
  // only because it is bound before them.
  GameFlowInstaller(container);
  ExposersAndUIControllersInstaller(container);
  FeaturesInstaller(container);
  debug::DebugInstaller(container);
}

}  // namespace lorvane::shell
