/*
 * Maps a grid of cells onto the rows of a recycling list: cell i sits in row i / columns_, at
 * place i % columns_. PlaceContent notices when a new width fits another number of columns and
 * cuts the rows anew before the list places them.
 */
#include "engine/ui/recycling_grid.h"

#include <algorithm>

#include "engine/ui/content_fitter.h"
#include "engine/ui/grid_layout.h"

namespace lorvane::inline engine {

// A width of 500 and a minimum of 120 give 4; a row narrower than one cell still gets 1.
int RecyclingGrid::CellsPerRow() const { return std::max(static_cast<int>(RowWidth() / minCellWidth_), 1); }

void RecyclingGrid::ResetCells(int count) {
  cellCount_ = count;
  // Rounds up: 10 cells in 4 columns need 3 rows.
  ResetItems((count + columns_ - 1) / columns_);
}

ItemView* RecyclingGrid::CellViewOf(int cellIndex) const {
  if (cellIndex < 0 || cellIndex >= cellCount_) return nullptr;
  const auto* row = static_cast<const GridRowView*>(ViewOf(cellIndex / columns_));
  return row ? row->Cells[static_cast<std::size_t>(cellIndex % columns_)].get() : nullptr;
}

std::unique_ptr<GridRowView> RecyclingGrid::CreateRow() {
  auto row = std::make_unique<GridRowView>();
  row->Root = Content().AddChild("row");
  return row;
}

void RecyclingGrid::PlaceContent() {
  if (columns_ != CellsPerRow()) {
    // Must precede ResetCells, which divides by it, and the notification, whose listeners may look
    // up cells.
    columns_ = CellsPerRow();
    ResetCells(cellCount_);
    cellsPerRowChanged_.OnNext(columns_);
    UpdateLimit();
  }
  RecyclingList::PlaceContent();
}

std::unique_ptr<ItemView> RecyclingGrid::CreateView(int) {
  std::unique_ptr<GridRowView> row = CreateRow();
  row->Root->Add<GridLayout>(columns_).SetAlignment(anchor::TopLeft);
  row->Root->Add<ContentFitter>(FitAxes::Height);
  for (int i = 0; i < columns_; ++i) row->Cells.push_back(CreateCell(*row->Root));
  return row;
}

void RecyclingGrid::UpdateView(ItemView& view) {
  auto& row = static_cast<GridRowView&>(view);
  int index = row.ItemIndex * columns_;
  for (const auto& cell : row.Cells) {
    // The last row may run out of cells; those left over are hidden and hold index -1.
    const bool used = index < cellCount_;
    cell->ItemIndex = used ? index++ : -1;
    cell->Root->SetActive(used);
    if (used) UpdateCell(*cell);
  }
  UpdateRow(row);
}

bool RecyclingGrid::IsRecyclable(const ItemView& view, int) const {
  // Rows built for another number of columns stay among the spares until that number returns.
  return std::ssize(static_cast<const GridRowView&>(view).Cells) == columns_;
}

void RecyclingGrid::OnBeforeRecycle(ItemView& view) {
  for (const auto& cell : static_cast<GridRowView&>(view).Cells) {
    // Hidden cells were never filled, so the hook skips them.
    if (cell->ItemIndex >= 0) OnBeforeRecycleCell(*cell);
    cell->ItemIndex = -1;
  }
}

}  // namespace lorvane::inline engine
