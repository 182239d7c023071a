// How letters look: the cells of the board, and the rack that words are traced on.
#pragma once

#include "presentation/kit/plate.h"

namespace lorvane::presentation {

namespace look {

inline constexpr Color EmptyCell = Cream.WithAlpha(0.88f);
// The rack takes its two colours from the landscape.
inline constexpr float RackRimAlpha = 0.7f;
inline constexpr float RackDiscAlpha = 0.94f;
// Shares of a cell's side.
inline constexpr float CellMargin = 0.04f;
inline constexpr float CellRoundness = 0.17f;
inline constexpr float CellLipShare = 0.06f;

}  // namespace look

inline PlateStyle CellStyle(Color face, float side) {
  return {.Face = face, .Radius = side * look::CellRoundness};
}

inline PlateStyle FoundCellStyle(float side) {
  return {look::Play, look::White, side * look::CellRoundness, look::PlayLip, side * look::CellLipShare};
}

inline PlateStyle DiscStyle(Color face) { return {.Face = face, .Radius = look::PillRadius}; }

}  // namespace lorvane::presentation
