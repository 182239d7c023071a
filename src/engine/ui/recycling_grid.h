// The base of long grids: a recycling list whose rows hold as many cells as fit their width.
#pragma once

#include "engine/ui/recycling_list.h"

namespace lorvane::inline engine {

// Its item index counts rows; those of its cells count cells.
struct GridRowView : ItemView {
  std::vector<std::unique_ptr<ItemView>> Cells;
};

// The cells share a row's width equally, and the row is as high as the tallest of them asks to be.
class RecyclingGrid : public RecyclingList {
 public:
  // At least 1.
  int CellsPerRow() const;
  // When a new width changes it. The rows have been cut anew by then.
  Observable<int> CellsPerRowChanged() { return cellsPerRowChanged_; }

  int CellCount() const { return cellCount_; }
  void ResetCells(int count);
  // Null if the cell is out of view.
  ItemView* CellViewOf(int cellIndex) const;

 protected:
  explicit RecyclingGrid(float minCellWidth) : minCellWidth_(minCellWidth) {}

  // Its root is a new child of `row`.
  virtual std::unique_ptr<ItemView> CreateCell(SceneObject& row) = 0;
  virtual void UpdateCell(ItemView& cell) = 0;
  virtual void OnBeforeRecycleCell(ItemView&) {}
  // For a row with more to it than cells; whatever else it holds must ignore layout.
  virtual std::unique_ptr<GridRowView> CreateRow();
  // After the row's cells are filled.
  virtual void UpdateRow(GridRowView&) {}

  void PlaceContent() override;

 private:
  std::unique_ptr<ItemView> CreateView(int index) final;
  void UpdateView(ItemView& view) final;
  bool IsRecyclable(const ItemView& view, int index) const final;
  void OnBeforeRecycle(ItemView& view) final;

  float minCellWidth_;
  int cellCount_ = 0;
  // What the rows were last cut for.
  int columns_ = 1;
  Subject<int> cellsPerRowChanged_;
};

}  // namespace lorvane::inline engine
