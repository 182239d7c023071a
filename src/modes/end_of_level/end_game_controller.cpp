/*
 * Leads from a win on the highest unlocked level to the end-of-level screen. Navigation is blocked
 * as soon as the last word is found; when the level completes, the summary is filled in and
 * ShowEndGame waits for the remote config and a frame phase before it asks the view to open. If
 * the view refuses, the player is sent home. The installer builds the screen and binds its parts
 * before the controller that uses them.
 */
#include "modes/end_of_level/end_game_controller.h"

#include "contracts/level/level_streams.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "data/words/corpus.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "foundation/binding.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "hud/common_injectables.h"
#include "hud/screens/end_game_slots.h"
#include "modes/chapter_unlock/chapter_unlock_popup.h"
#include "modes/end_of_level/end_game_outro.h"
#include "modes/end_of_level/end_game_template.h"
#include "modes/end_of_level/end_game_view_entity.h"
#include "modes/end_of_level/expert_mode_unlocked_popup.h"
#include "modes/end_of_level/refused_transition.h"
#include "navigation/views/bind_view_entity.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {

void EndGameController::InitializeController() {
  view_->EvaluateViewOutLastFrames();
  expertModeUnlocked_->Subscribe([this](int level) { common_->UserData->UnlockExpertLevel(level); })
      .AddTo(Disposable);
  exposer_->WateringCanButton->OnClickAsObservable()
      .Subscribe([this] { showWateringCanOffer_->OnNext({}); })
      .AddTo(Disposable);
  BlockFromTheLastWord();
  levelComplete_
      ->Subscribe([this](const data::EndOfGameData& completed) {
        // Completing any other level stops here, so its screen is not shown and the stored bonus
        // words are not taken.
        if (!completed.LevelData.IsHighestUnlockedMainLevel()) return;
        FillSummary(completed.LevelData);
        Tasks.Forget(ShowEndGame(completed));
      })
      .AddTo(Disposable);
}

// The screen's way in lifts the block.
void EndGameController::BlockFromTheLastWord() {
  // The found word does not carry its level, so the latest loaded one is joined to it. Blocking
  // this early covers the gap before the level is reported complete, when the player could still
  // navigate away.
  common_->FoundWordStream->Where(&data::FoundWordData::IsLast)
      .WithLatestFrom(*common_->LevelDataLoadedStream,
                      [](const data::FoundWordData&, const data::LevelData& level) { return level; })
      .Where(&data::LevelData::IsHighestUnlockedMainLevel)
      .Subscribe([this] { common_->NavigationBlockedStream->BlockNavigation(true); })
      .AddTo(Disposable);
}

void EndGameController::FillSummary(const data::LevelData& level) const {
  const LevelProgress progress = ProgressAfter(level, *common_->UserData);
  // Taking the bonus words also clears them, so this must run once for each win: a second call
  // would show none.
  exposer_->ConfigureFoundWords(static_cast<int>(level.Words().size()), TakeBonusWordsOf(level));
  // The bar advances by the one level just won: with a Start of 4 and a Max of 10, it goes from 4
  // to 5.
  exposer_->levelCompleteProgress->SetValues(progress.Start, progress.Start + 1, 0, progress.Max);
}

int EndGameController::TakeBonusWordsOf(const data::LevelData& level) const {
  // Bonus words are counted by language, and a level without a corpus has none to look up; nothing
  // is reset then.
  if (!level.Corpus()) return 0;
  const data::Language language = level.Corpus()->Language();
  const int count = common_->UserData->GetBonusWordsInLevelCount(language);
  common_->UserData->SetBonusWordsInLevelCount(language, 0);
  return count;
}

// Takes its own copy of the data, since the reference given to the subscriber may be gone by the
// time the waits end.
Task<> EndGameController::ShowEndGame(data::EndOfGameData completed) {
  const RemoteConfigPtr config = co_await common_->RemoteConfigStream->FirstAsync(Lifetime());
  // The piggy bank and the team's score hear of the level first.
  co_await NextPhase(FramePhase::Update, Lifetime());

  const navigation::TransitionResult result = view_->GoTo(completed, *config);
  if (result == navigation::TransitionResult::Valid) co_return;
  LogRefusedTransition("endGame", result, *common_);
  // Without this, a refused move would leave the player on a finished board.
  co_await FallBackTo(contracts::ViewEntityId::Home, &*common_, Lifetime());
}

void EndGameInstaller(Container& container) {
  presentation::Kit kit(container, container.Resolve<Scene>().Root().AddChild("EndGame"));
  const EndGameViewExposer exposer = BuildEndGameView(kit);
  container.Resolve<presentation::CameraStackManager>().AddCanvasToStack(kit.Root().Get<Canvas>());
  // Bound ahead of the controller, which injects it.
  container.BindValue(exposer);
  // Hands out just the two slots, so that their users need not know the whole screen.
  container.BindValue(
      hud::EndGameSlots{exposer.piggyBankSlot, exposer.endGameLeagueButtonSerializer->leagueSlot});

  container.Bind<EndGameOutro>();
  navigation::BindViewEntity<EndGameViewEntity>(container);
  BindController<EndGameController>(container);
  ExpertModeUnlockedPopupInstaller(container);
  ChapterUnlockPopupInstaller(container);
}

}  // namespace lorvane::modes
