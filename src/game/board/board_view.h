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

class BoardView final : public Component {
 public:
  explicit BoardView(Ref<ParticleSystem> letterDiscoveredFx)
      : letterDiscoveredFx_(std::move(letterDiscoveredFx)) {}

  // Replaces the cells with those of this level, with its found words showing.
  void Show(const data::LevelData& level);
  // Marks the hidden cells that the saved progress names, if their event is still running.
  void RefreshIncentives();

  // Draws these cells in front of a popup's dim, until Lower.
  void Raise(std::span<const data::Cell> cells, const Canvas& popup);
  void Lower();

  // A daily puzzle leaves room above for its star bar.
  static constexpr Insets BaseMargins{40, 276, 40, 830};
  static constexpr Insets DailyPuzzleMargins{40, 350, 40, 830};

 private:
  void OnAdded() override;
  void OnRectChanged() override { PlaceCells(); }
  void AddCells(const data::LevelData& level);
  void PlaceCells();

  Inject<Pictures> pictures_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<contracts::DebugSettings> settings_{*this};

  Ref<ParticleSystem> letterDiscoveredFx_;
  Ref<SceneObject> cells_;
  Ref<Canvas> raised_;
  std::optional<data::LevelData> level_;
};

}  // namespace lorvane::game
