// Pages side by side, over a row of dots.
#include <fmt/format.h>

#include "engine/ui/mask.h"
#include "presentation/kit/page_dot.h"
#include "presentation/kit/pieces.h"
#include "presentation/kit/plate.h"
#include "presentation/swipe/discrete_scroll_area.h"

namespace lorvane::presentation {
namespace {

constexpr float DotSize = 28;
constexpr Vec2 DotCell{72, 56};

}  // namespace

ButtonPiece AddPageDot(const Box& dots, int page, float diameter, Vec2 cellSize) {
  const Box cell = dots.Stack(fmt::format("dot{}", page)).Size(cellSize.x, cellSize.y);
  const Ref<Plate> dot = cell.Stack("mark").On(Surface::White, look::PillRadius).Size(diameter).Backing();
  const ButtonPiece button = cell.Tappable();
  // Grows the touch area by (120 - 56) / 2 = 32 above and below, to the full touch size. The sides
  // stay as they are, so that neighbouring dots do not overlap. Tappable() has to come first,
  // since the hit area is looked up here.
  cell.Object().Get<HitArea>()->SetRaycastMargin(Insets::Symmetric(0, (look::TouchSize - cellSize.y) / 2));
  // Starting with the current state colours the dot at once, not only after the first change.
  button->StateChanged()
      .StartWith(button->State())
      .Subscribe([dot](SelectionState state) {
        dot->SetColor(state == SelectionState::Disabled ? look::Play : look::CreamLip);
      })
      .AddTo(button->Disposable);
  return button;
}

PagerPiece Box::Pager(int pageCount, Vec2 pageSize, std::string name) const {
  const Box pager = Column(std::move(name)).Gap(0);
  const Box window = pager.Child("window").Size(pageSize.x, pageSize.y);
  // The mask hides all of the strip but one page, and the hit area lets a swipe begin where a page
  // is empty.
  window.Object().Add<Mask>();
  window.Object().Add<HitArea>();
  // With no gaps, page i starts at i times the page width: three pages of 800 make a strip of
  // 2400.
  const Box strip = window.Row("strip").Gap(0).Size(pageSize.x * static_cast<float>(pageCount), pageSize.y);
  strip.Pin(anchor::Left);
  const Box dots = pager.Row("dots").Gap(0);

  auto& area = pager.Object().Add<DiscreteScrollArea>();
  area.SwipeArea = window;
  area.ItemsRect = strip;
  area.PanelsCount = pageCount;
  std::vector<Box> pages;
  for (int page = 0; page < pageCount; ++page) {
    pages.push_back(strip.Column(fmt::format("page{}", page)).Size(pageSize.x, pageSize.y));
    // Buttons are added in page order, so a button's index is its page.
    area.IndexButtons.push_back(AddPageDot(dots, page, DotSize, DotCell));
  }
  return {pager.Object(), area, std::move(pages)};
}

}  // namespace lorvane::presentation
