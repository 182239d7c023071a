/*
 * Lays a tappable card on a hidden cell when the game view opens and one is due, and gives a card
 * once the video asked for by the tap has completed. Place sets button_ and cell_ together, and
 * the other subscriptions use them to remove the card when its cell is uncovered or another view
 * opens. While the player chooses a letter the card is merely made invisible.
 */
#include "game/cards/board_card_controller.h"

#include <algorithm>
#include <vector>

#include "collections/cards/card_packs.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "contracts/events/actual_event.h"
#include "contracts/level/level_streams.h"
#include "contracts/navigation/active_view.h"
#include "data/profile/user_data.h"
#include "engine/animation/timeline_player.h"
#include "engine/assets/pictures.h"
#include "engine/core/random.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/button.h"
#include "game/board/board_view.h"
#include "game/hints/letter_hint_controller.h"
#include "game/hints/used_hint_stream.h"
#include "game/level/current_level.h"
#include "game/view/game_view_entity.h"
#include "hud/common_injectables.h"
#include "presentation/kit/kit.h"
#include "presentation/kit/plate.h"

namespace lorvane::game {
namespace {

using namespace presentation;

constexpr int LevelsBetweenCards = 5;
constexpr auto Placement = contracts::RewardedVideoPlacement::CollectionFromGameboard;

// In shares of the cell.
constexpr float CardShare = 0.84f;
constexpr float BadgeShare = 0.46f;
constexpr float BadgeIconShare = 0.3f;
constexpr float WobbleDegrees = 10;

bool IsDiscovered(const data::GameSave& save, data::Cell cell) {
  return std::ranges::count(save.DiscoveredCells(), data::CellPosition(cell)) > 0;
}

// It is the cell's child, so it follows the board's layout and goes with the level.
ButtonPiece AddCardButton(SceneObject& cell, Pictures& pictures) {
  const float side = cell.Size().x;
  const Box button = Box(cell, pictures, look::White).Stack("card").Cover();
  const auto card = button.Picture("collection/card_back", side * CardShare);
  const Box badge = button.Stack("video").On(PlateStyle{look::Video, look::White, look::PillRadius});
  badge.Size(side * BadgeShare).Pin(anchor::BottomRight).Icon("icons/video", side * BadgeIconShare);
  Loop(card, Timeline().Wobble(card, WobbleDegrees, 0.8s).Then(2.5s));
  Animate(Timeline().PopIn(button));
  return button.Tappable();
}

}  // namespace

// Draws among the words that show the fewest letters at their start. If one word has its first two
// letters open and another just its first, the second cell of the latter is chosen. Gives nothing
// when no word qualifies.
std::optional<data::Cell> GetRewardedHintPosition(const data::PuzzleData& puzzle, const data::GameSave& save,
                                                  Random& random) {
  std::vector<data::Cell> best;
  std::ptrdiff_t fewestShown = 0;
  for (int index = 0; index < std::ssize(puzzle.codedWords); ++index) {
    if (puzzle.codedWords[index].isBounty || save.IsWordDiscovered(index)) continue;
    const std::vector<data::Cell> cells = puzzle.codedWords[index].Cells();
    const auto hidden =
        std::ranges::find_if(cells, [&](data::Cell cell) { return !IsDiscovered(save, cell); });
    // Crossing words can open all the cells of a word that is not yet recorded as found.
    if (hidden == cells.end()) continue;

    // Counts the open cells before the first hidden one. Open cells further on do not matter.
    const std::ptrdiff_t shown = hidden - cells.begin();
    // With counts of 2, 1 and 1, the second word clears the list and the third joins it, which
    // leaves two candidates.
    if (best.empty() || shown < fewestShown) {
      best.clear();
      fewestShown = shown;
    }
    if (shown == fewestShown) best.push_back(*hidden);
  }
  return best.empty() ? std::nullopt : std::optional(best[random.Index(best.size())]);
}

void BoardCardController::InitializeController() {
  view_->Opened()
      .Where([this] { return IsDue(*current_->Value); })
      .Subscribe([this] { Place(*current_->Value); })
      .AddTo(Disposable);
  // A crossing word can uncover the cell as well as a hint. HideIfUncovered reads the save, so the
  // save has to hold the new cells before these streams fire.
  common_->FoundWordStream->AsUnit()
      .Merge(usedHints_->AsUnit())
      .Subscribe([this] { HideIfUncovered(); })
      .AddTo(Disposable);
  common_->ActiveView
      ->Where([](contracts::ViewEntityId view) { return view != contracts::ViewEntityId::Game; })
      .Subscribe([this] { Hide(); })
      .AddTo(Disposable);
  // The card would take the tap that is meant for its cell.
  letterHint_->Choosing()
      .Subscribe([this](bool isChoosing) {
        // Uses alpha and not SetActive, so the end of choosing does not bring back a card that
        // Hide has put away.
        if (button_)
          button_->GetOrAdd<CanvasGroup>().SetAlpha(isChoosing ? 0 : 1).SetBlocksRaycasts(!isChoosing);
      })
      .AddTo(Disposable);
}

bool BoardCardController::IsDue(const data::LevelData& level) const {
  const data::UserData& profile = *common_->UserData;
  // A card laid when the highest level was 20 is followed by the next from 25 on, since 20 <= 25 -
  // 5.
  return !IsDaily(level) && profile.CollectiblesUnlocked.Value() && !events_->ActualEvent().Value() &&
         profile.LastCollectionFromGameboard() <= profile.HighestUnlockedLevel() - LevelsBetweenCards;
}

void BoardCardController::Place(const data::LevelData& level) {
  const std::optional<data::Cell> cell =
      GetRewardedHintPosition(level.PuzzleData(), level.SavedData(), *random_);
  // Nothing is recorded in this case, so the next opening tries again.
  if (!cell) return;
  // Not the level's own index, which starts again in expert mode.
  common_->UserData->SetLastCollectionFromGameboard(common_->UserData->HighestUnlockedLevel());

  const ButtonPiece button = AddCardButton(CellViewAt(level, *cell)->Object(), *pictures_);
  button->OnClickAsObservable().Subscribe([this] { OfferVideo(); }).AddTo(Disposable);
  button_ = button;
  cell_ = *cell;
}

void BoardCardController::HideIfUncovered() {
  if (button_ && IsDiscovered(current_->Value->SavedData(), cell_)) Hide();
}

void BoardCardController::Hide() {
  if (button_) button_->SetActive(false);
}

void BoardCardController::OfferVideo() {
  // The card goes before the outcome is known, so a failed video does not bring it back.
  Hide();
  // Subscribes before the request, so that no outcome is missed. Take comes before WhereTrue: a
  // failure uses up the subscription, and a later success cannot pay for this tap.
  video_ = common_->RewardedProcessCompletedStream->OutcomesOf(Placement).Take(1).WhereTrue().Subscribe(
      [this] { packs_->GiveBoardCard(); });
  common_->RewardedVideoRequestedStream->RewardedVideoRequested({Placement});
}

}  // namespace lorvane::game
