// The cells of the level on screen. Its object is the room that the board may take.
#pragma once

#include <optional>
#include <span>

#include "contracts/events/event_data.h"
#include "data/level/level_data.h"
#include "engine/scene/canvas.h"
#include "game/board/gameboard_letter_component.h"

namespace lorvane::contracts {
class IActualEvent;
struct DebugSettings;
}  // namespace lorvane::contracts

namespace lorvane::game {

// The mark of an incentive cell.
data::IncentiveTheme ToIncentiveTheme(const std::optional<contracts::EventData>& event,
                                      const data::LevelData& level);

// Empty once the next level has replaced this one.
Ref<GameboardLetterComponent> CellViewAt(const data::LevelData& level, data::Cell cell);

// Where one kind of level puts its board in the safe area, in canvas units: the margins that it leaves, and
// how far the board's middle lies from the safe area's.
struct BoardContainerSizing {
  Vec2 SizeDeltaMin;  // left and bottom
  Vec2 SizeDeltaMax;  // right and top
  Vec2 Position;

  static constexpr BoardContainerSizing Of(Insets margins) {
    return {{margins.Left, margins.Bottom},
            {margins.Right, margins.Top},
            {(margins.Left - margins.Right) / 2, (margins.Bottom - margins.Top) / 2}};
  }
};

// The size of the board's room: its safe area (in pixels) in canvas units, at the scale at which the
// reference fits the canvas, less the margins. Throws when that leaves no room.
Vec2 BoardContainerSize(Vec2 reference, Vec2 canvas, Vec2 safeArea, const BoardContainerSizing& sizing);

class BoardView final : public Component {
 public:
  // What the board falls back on when its room cannot be worked out: one for a daily puzzle, one for others.
  struct SizingRects {
    Ref<SceneObject> Base;
    Ref<SceneObject> DailyPuzzle;
  };

  BoardView(Ref<ParticleSystem> letterDiscoveredFx, SizingRects sizingRects)
      : letterDiscoveredFx_(std::move(letterDiscoveredFx)), sizingRects_(std::move(sizingRects)) {}

  // Replaces the cells with those of this level, with its found words showing.
  void Show(const data::LevelData& level);
  // Marks the hidden cells that the saved progress names, if their event is still running.
  void RefreshIncentives();

  // Draws these cells in front of a popup's dim, until Lower.
  void Raise(std::span<const data::Cell> cells, const Canvas& popup);
  void Lower();

  // Sizes the board for its level, in the safe area that its parent covers: the view's column. Again whenever
  // that changes.
  void FitRoom();

  // A daily puzzle leaves room above for its star bar.
  static constexpr Insets BaseMargins{40, 276, 40, 830};
  static constexpr Insets DailyPuzzleMargins{40, 350, 40, 830};
  static constexpr BoardContainerSizing BaseSizing = BoardContainerSizing::Of(BaseMargins);
  static constexpr BoardContainerSizing DailyPuzzleSizing = BoardContainerSizing::Of(DailyPuzzleMargins);

 private:
  void OnAdded() override;
  void OnRectChanged() override { PlaceCells(); }
  void AddCells(const data::LevelData& level);
  void PlaceCells();

  Inject<Pictures> pictures_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<contracts::DebugSettings> settings_{*this};

  Ref<ParticleSystem> letterDiscoveredFx_;
  SizingRects sizingRects_;
  Ref<SceneObject> cells_;
  Ref<Canvas> raised_;
  std::optional<data::LevelData> level_;
};

// On the board's parent, which covers the safe area: tells the board when that changes.
class BoardRoom final : public Component {
 public:
  explicit BoardRoom(Ref<BoardView> board) : board_(std::move(board)) {}

 private:
  void OnRectChanged() override {
    if (board_) board_->FitRoom();
  }

  Ref<BoardView> board_;
};

}  // namespace lorvane::game
