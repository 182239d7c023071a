#include "game/board/board_view.h"

#include <algorithm>

#include "contracts/events/actual_event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/particle_system.h"
#include "game/layout/board_layout.h"
#include "game/level/current_level.h"

namespace lorvane::game {

data::IncentiveTheme ToIncentiveTheme(const std::optional<contracts::EventData>& event,
                                      const data::LevelData& level) {
  using contracts::WordGameEventType;
  if (IsDaily(level)) return data::IncentiveTheme::Star;
  if (!event || event->Type == WordGameEventType::None ||
      event->Theme == contracts::WordGameEventTheme::Clover)
    return data::IncentiveTheme::Clover;
  return event->Type == WordGameEventType::Collection ? data::IncentiveTheme::Leaf
                                                      : data::IncentiveTheme::Diamond;
}

Ref<GameboardLetterComponent> CellViewAt(const data::LevelData& level, data::Cell cell) {
  const Ref<data::IBoardCellView> view = level.GetLetterComponent(cell);
  if (!view) return nullptr;
  return static_cast<GameboardLetterComponent&>(*view);
}

void BoardView::OnAdded() {
  cells_ = Object().AddChild("cells").Stretch();
  raised_ = Object().AddChild("raised").Stretch().Add<Canvas>();
}

void BoardView::Show(const data::LevelData& level) {
  level_.reset();
  Lower();
  cells_->DestroyChildren();
  Object().Stretch(IsDaily(level) ? DailyPuzzleMargins : BaseMargins);

  AddCells(level);
  level_ = level;
  PlaceCells();
  RefreshIncentives();
  for (const int found : level.SavedData().DiscoveredWords()) {
    for (const data::Cell cell : level.Words()[found].Cells()) CellViewAt(level, cell)->Reveal();
  }
}

void BoardView::RefreshIncentives() {
  const auto event = events_->ActualEvent().Value();
  for (const data::Cell cell : level_->HintData().GameboardLettersData.Keys()) {
    const Ref<GameboardLetterComponent> view = CellViewAt(*level_, cell);
    if (level_->IsIncentiveCell(cell) && (event || IsDaily(*level_))) {
      view->SetIncentive(ToIncentiveTheme(event, *level_));
    } else {
      view->ClearIncentive();
    }
  }
}

void BoardView::Raise(std::span<const data::Cell> cells, const Canvas& popup) {
  raised_->SetWorldCamera(popup.WorldCamera()).SetSortingOrder(popup.SortingOrder() + 1);
  for (const data::Cell cell : cells) CellViewAt(*level_, cell)->Object().SetParent(raised_->Object());
}

void BoardView::Lower() {
  for (const Ref<SceneObject>& cell : std::vector(raised_->Object().Children())) cell->SetParent(*cells_);
}

void BoardView::AddCells(const data::LevelData& level) {
  const bool hasEmphasis =
      std::ranges::any_of(level.Letters(), [](char byte) { return byte < 'A' || byte > 'Z'; });
  for (const data::PuzzleData::Word& word : level.Words()) {
    for (const data::Cell cell : word.Cells()) {
      data::BoardLetterData& letter = level.HintData().GameboardLettersData.At(cell);
      if (letter.LetterComponent.Lock()) continue;
      const bool isBounty = level.IsBountyCell(cell) || (word.isBounty && level.CanHaveBounty());
      auto& view = cells_->AddChild(fmt::format("{}_{}", cell.x, cell.y))
                       .Add<GameboardLetterComponent>(
                           *pictures_, GameboardLetterComponent::Setup{letter.LetterString, hasEmphasis,
                                                                       isBounty, letterDiscoveredFx_});
      letter.LetterComponent = Ref<data::IBoardCellView>(Ref<GameboardLetterComponent>(view));
    }
  }
}

void BoardView::PlaceCells() {
  const Vec2 room = Object().Size();
  if (!level_ || room.x <= 0 || room.y <= 0) return;
  const BoardLayout layout = LayOutBoard(*level_, room.x / room.y, *settings_);
  for (const auto& [cell, center] : layout.Centers) {
    if (const auto view = CellViewAt(*level_, cell)) view->SetInPlace(center, layout.CellSize.x * room.x);
  }
}

}  // namespace lorvane::game
