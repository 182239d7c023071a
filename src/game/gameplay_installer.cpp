/*
 * Wires the gameplay objects into one dependency container. ScreenInstaller goes first: it builds
 * the board view under the scene root and shares pieces of that view as bound values.
 * LevelInstaller then binds the level's state and the streams that report on it. The remaining
 * bindings add helpers and controllers, which find the view, the level and one another through
 * injection.
 */
#include "game/gameplay_installer.h"

#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "game/board/board_view.h"
#include "game/board/cell_rewards.h"
#include "game/board/gameboard_controller.h"
#include "game/cards/board_card_controller.h"
#include "game/cards/collection_tutorial_controller.h"
#include "game/definitions/definition_controller.h"
#include "game/explanations/watering_can_explanation_popup.h"
#include "game/gift/gift_controller.h"
#include "game/hints/hint_vendor.h"
#include "game/hints/hints_controller.h"
#include "game/hints/letter_hint_controller.h"
#include "game/hints/letter_hint_exposer.h"
#include "game/hints/watering_cans.h"
#include "game/judge/pot_letter_controller.h"
#include "game/level/current_level.h"
#include "game/level/found_word_stream.h"
#include "game/level/found_words_controller.h"
#include "game/level/level_data_loaded_stream.h"
#include "game/level/level_loader_controller.h"
#include "game/next_steps/next_steps_indication_controller.h"
#include "game/praise/gameboard_reward_animation_controller.h"
#include "game/tournament/tournament_tutorial_controller.h"
#include "game/view/game_view_entity.h"
#include "game/view/game_view_template.h"
#include "game/view/opening_checks.h"
#include "navigation/views/bind_view_entity.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/kit/kit.h"

namespace lorvane::game {
namespace {

void ScreenInstaller(Container& container) {
  presentation::Kit kit(container, container.Resolve<Scene>().Root().AddChild("Board").Stretch());
  // Built before the bindings below, because the canvas, the slots and the board are taken from
  // this one result.
  const GameViewExposer screen = BuildGameView(kit);
  container.Resolve<presentation::CameraStackManager>().AddCanvasToStack(screen.canvas);
  container.BindValue(screen);
  // Bound apart from the screen, so that a class can inject the slots without the rest of the
  // view.
  container.BindValue(screen.slots);
  container.BindValue(BuildLetterHintPopups(kit));
  // The board already exists inside the built view, so that instance is bound.
  BindComponent(container, *screen.board);

  container.Bind<OpeningChecks>();
  navigation::BindViewEntity<GameViewEntity, contracts::IGameEntry, contracts::IBoardScenery>(container);
  WateringCanExplanationPopupInstaller(container);
}

void LevelInstaller(Container& container) {
  // Bound before a level is loaded; LetterHintController::Refresh tests Value for that reason and
  // returns early.
  container.BindValue(CurrentLevel());
  BindStream<LevelDataLoadedStream, contracts::ILevelDataLoadedStream, contracts::ILevelDataLoader>(
      container);
  BindStream<FoundWordStream, contracts::IFoundWordStream>(container);
  // HintVendor injects IUsedHintStream, so the interface has to be named here.
  BindStream<UsedHintStream, IUsedHintStream>(container);
  BindController<LevelLoaderController>(container);
  BindController<FoundWordsController, contracts::IFoundWordsCount>(container);
}

}  // namespace

void GameplayInstaller(Container& container) {
  ScreenInstaller(container);
  LevelInstaller(container);

  container.Bind<CellRewards>();
  // Shared by HintsController, LetterHintController and WateringCans, which inject it to charge
  // the wallet.
  container.Bind<HintVendor>();
  container.Bind<WateringCans>();
  // The class is named twice: once as what to build, and again as a type it can be asked for,
  // beside its interface.
  container.Bind<PlayRewardAnimationStream, PlayRewardAnimationStream, IPlayRewardAnimationStream>();

  BindController<GameboardController>(container);
  BindController<PotLetterController>(container);
  BindController<GiftController>(container);
  BindController<HintsController>(container);
  BindController<LetterHintController>(container);
  BindController<GameboardRewardAnimationController>(container);
  BindController<NextStepsIndicationController>(container);
  BindController<CollectionTutorialController>(container);
  BindController<TournamentTutorialController>(container);
  BindController<BoardCardController>(container);
  DefinitionsInstaller(container);
}

}  // namespace lorvane::game
