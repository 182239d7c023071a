// The ring of letters under the board.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/task.h"
#include "game/rack/rack_letter_component.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::game {

using RackTiles = std::vector<Ref<RackLetterComponent>>;

// Its object is the square whose inscribed circle the tiles stand on.
class RackLetters final : public Component {
 public:
  static constexpr int TileCount = 10;

  // All of them, and those that hold the level's letters.
  const RackTiles& AllTiles() const { return tiles_; }
  std::span<const Ref<RackLetterComponent>> Tiles() const { return std::span(tiles_).first(letterCount_); }

  // Clockwise from the top, and hidden until PlayLettersAppearAnimation.
  void Distribute(std::string_view letters);
  void PlayLettersHideAnimation();
  void PlayLettersAppearAnimation();

  // Gathers the letters in the middle, mixes them, and spreads them again. A new shuffle replaces one under
  // way.
  void Shuffle() { shuffling_ = PlayShuffle(); }

  // The tiles to trace for a word. A letter that the rack lacks is left out.
  RackTiles TilesFor(std::string_view word) const;

 private:
  void OnAdded() override;
  Task<> PlayShuffle();
  Task<> SpreadTo(float spread, Ease ease);
  void SetSpread(float spread);
  void SwapLetters();

  Inject<Random> random_{*this};

  RackTiles tiles_;
  std::size_t letterCount_ = 0;
  float spread_ = 1;
  Tween spreading_;
  Task<> shuffling_;
};

}  // namespace lorvane::game
