/*
 * Builds the letter cells of a level and keeps them fitted to the screen. Show creates the cells,
 * FitRoom sizes the board from the safe area, and PlaceCells lays the cells out in that size,
 * again whenever the board's rectangle changes. The views are recorded in the level's hint data,
 * where CellViewAt finds them for the other methods. Raised cells move to a canvas of their own
 * until Lower brings them back.
 */
#include "game/board/board_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "contracts/events/actual_event.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/particle_system.h"
#include "game/layout/board_layout.h"
#include "game/level/current_level.h"

namespace lorvane::game {

data::IncentiveTheme ToIncentiveTheme(const std::optional<contracts::EventData>& event,
                                      const data::LevelData& level) {
  using contracts::WordGameEventType;
  // Tested before the event, so a daily puzzle shows stars even while an event runs.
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
  // The cast relies on AddCells, which stores views of this type only.
  return static_cast<GameboardLetterComponent&>(*view);
}

// The canvas, not the safe area, sets the scale: a banner or a notch takes room from the board, and the board
// must not spill over the level's name and the word strip to make up for it.
Vec2 BoardContainerSize(Vec2 reference, Vec2 canvas, Vec2 safeArea, const BoardContainerSizing& sizing) {
  const float scale = std::min(canvas.x / reference.x, canvas.y / reference.y);
  // The reference cancels out, leaving safeArea / scale less the margins. With a 1000x2000
  // reference and a 500x1200 canvas the scale is 0.5; a safe area of 500x1100 becomes 1000x2200,
  // and margins totalling 80x1106 leave 920x1094.
  const Vec2 size = reference * (safeArea / (reference * scale)) - sizing.SizeDeltaMin - sizing.SizeDeltaMax;
  // A canvas with a zero side makes the scale zero and the division infinite or NaN, which the
  // finite tests catch.
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0 || size.y <= 0) {
    throw std::runtime_error(fmt::format("no room in a safe area of {}x{} pixels", safeArea.x, safeArea.y));
  }
  return size;
}

void BoardView::OnAdded() {
  cells_ = Object().AddChild("cells").Stretch();
  raised_ = Object().AddChild("raised").Stretch().Add<Canvas>();
}

void BoardView::Show(const data::LevelData& level) {
  // With no level set, a change of size during the rebuild places nothing.
  level_.reset();
  // Raised cells must return first, since only the children of cells_ are destroyed.
  Lower();
  cells_->DestroyChildren();

  AddCells(level);
  level_ = level;
  FitRoom();
  // Needed even after FitRoom, which may return early or set the size that the board already has.
  PlaceCells();
  RefreshIncentives();
  for (const int found : level.SavedData().DiscoveredWords()) {
    for (const data::Cell cell : level.Words()[found].Cells()) CellViewAt(level, cell)->Reveal();
  }
}

void BoardView::FitRoom() {
  if (!level_ || !Object().Parent() || !GetStage()) return;
  const bool daily = IsDaily(*level_);
  const BoardContainerSizing& sizing = daily ? DailyPuzzleSizing : BaseSizing;
  SceneObject& board = Object();
  board.SetAnchor(anchor::Center).SetPivot(anchor::Center);
  try {
    const Screen& screen = GetStage()->GetScreen();
    // Converted to pixels to match the screen's pixel size; the result of BoardContainerSize is in
    // canvas units again.
    const Vec2 safeArea = board.Parent()->Size() * screen.PixelsPerUnit();
    board.SetSize(BoardContainerSize(Screen::ReferenceSize, Vec2{screen.PixelSize()}, safeArea, sizing))
        .SetPosition(sizing.Position);
  } catch (const std::exception&) {
    // A failure is logged and the board takes the size and position of the stand-by rectangle for
    // its kind of level.
    log::Exception(std::current_exception(), "Board container size calculation failed");
    const SceneObject& fallback = *(daily ? sizingRects_.DailyPuzzle : sizingRects_.Base);
    board.SetSize(fallback.Size()).SetPosition(fallback.LocalPosition());
  }
}

void BoardView::RefreshIncentives() {
  const auto event = events_->ActualEvent().Value();
  // Needs a level from Show. It goes over all cells, not just the marked ones, so that marks of an
  // ended event are cleared.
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
  // One above the popup's order, under the same camera, so the cells are drawn over it.
  raised_->SetWorldCamera(popup.WorldCamera()).SetSortingOrder(popup.SortingOrder() + 1);
  for (const data::Cell cell : cells) CellViewAt(*level_, cell)->Object().SetParent(raised_->Object());
}

void BoardView::Lower() {
  // Walks a copy of the children, because SetParent changes the list itself.
  for (const Ref<SceneObject>& cell : std::vector(raised_->Object().Children())) cell->SetParent(*cells_);
}

void BoardView::AddCells(const data::LevelData& level) {
  // One byte outside A to Z anywhere in the level, such as part of an accented letter, sets this
  // for all its cells.
  const bool hasEmphasis =
      std::ranges::any_of(level.Letters(), [](char byte) { return byte < 'A' || byte > 'Z'; });
  for (const data::PuzzleData::Word& word : level.Words()) {
    for (const data::Cell cell : word.Cells()) {
      data::BoardLetterData& letter = level.HintData().GameboardLettersData.At(cell);
      // A cell where words cross comes up once for each word; the view made for the first is kept.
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
  // Without a height the ratio below would divide by zero.
  if (!level_ || room.x <= 0 || room.y <= 0) return;
  const BoardLayout layout = LayOutBoard(*level_, room.x / room.y, *settings_);
  for (const auto& [cell, center] : layout.Centers) {
    // The layout gives the cell size as a share of the room: 0.1 in a room 900 wide makes 90.
    if (const auto view = CellViewAt(*level_, cell)) view->SetInPlace(center, layout.CellSize.x * room.x);
  }
}

}  // namespace lorvane::game
