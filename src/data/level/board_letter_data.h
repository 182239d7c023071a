// One cell of the board, and what the level model asks of the view that shows it.
#pragma once

#include <cstdint>
#include <string>

#include "data/puzzle/cell.h"
#include "engine/scene/ref.h"

namespace lorvane::data {

// The icon that marks an incentive cell.
enum class IncentiveTheme : std::int32_t { Star, Clover, Leaf, Diamond };

class IBoardCellView {
 public:
  virtual ~IBoardCellView() = default;

  virtual void SetBounty() = 0;
  virtual void SetIncentive(IncentiveTheme theme) = 0;
  virtual bool IsIncentive() const = 0;
};

struct BoardLetterData {
  bool LetterRevealed = false;
  Cell LetterPosition{};
  std::string LetterString;
  // Tests false until the board is built, and again once the next level has replaced it.
  WeakRef<IBoardCellView> LetterComponent;
};

}  // namespace lorvane::data
