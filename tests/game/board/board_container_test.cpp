#include <stdexcept>

#include <gtest/gtest.h>

#include "game/board/board_view.h"

namespace lorvane::game {
namespace {

// In canvas units, on a reference screen of 1080 x 1920.
TEST(BoardContainer, TakesItsSafeAreaInCanvasUnitsLessTheMargins) {
  const Vec2 reference{1080, 1920};
  const struct {
    Vec2 Canvas, SafeArea, Size;
  } cases[] = {
      {{540, 960}, {540, 960}, {1000, 814}},
      // A taller window: the reference fits its width, and the board grows in height.
      {{540, 1200}, {540, 1200}, {1000, 1294}},
      // A banner takes the foot of the window, and the board gives up what it takes.
      {{540, 960}, {540, 912}, {1000, 718}},
      // A wide window: the view's column, as wide as the reference.
      {{1280, 720}, {405, 720}, {1000, 814}},
  };
  for (const auto& [canvas, safeArea, size] : cases) {
    const Vec2 room = BoardContainerSize(reference, canvas, safeArea, BoardView::BaseSizing);
    EXPECT_NEAR(room.x, size.x, 1e-3) << canvas.x << "x" << canvas.y;
    EXPECT_NEAR(room.y, size.y, 1e-3) << canvas.x << "x" << canvas.y;
  }
  EXPECT_EQ(BoardContainerSize(reference, {540, 960}, {540, 960}, BoardView::DailyPuzzleSizing).y, 740);
  EXPECT_EQ(BoardView::BaseSizing.Position, Vec2(0, 277));
}

TEST(BoardContainer, ASafeAreaWithNoRoomIsAnError) {
  const Vec2 reference{1080, 1920};
  EXPECT_THROW(BoardContainerSize(reference, {540, 960}, {540, 0}, BoardView::BaseSizing),
               std::runtime_error);
  EXPECT_THROW(BoardContainerSize(reference, {0, 0}, {0, 0}, BoardView::BaseSizing), std::runtime_error);
}

}  // namespace
}  // namespace lorvane::game
