/*
 * Shows avatars in a recycling grid, where a few row and cell views are reused for a longer list
 * of models. ResetData stores the source and Rebuild turns it into data_, one model for each cell,
 * headings and blanks included. The grid then asks for views and has them filled from data_ by
 * index. Taps go the other way, from a cell's button into the channel given to ResetData.
 */
#include "collections/avatars/avatar_list_adapter.h"

#include "engine/text/localization.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

constexpr float MinCellWidth = 192;

struct RowView final : GridRowView {
  AvatarListCategoryExposer Decoration;
};

struct CellView final : ItemView {
  AvatarListItemExposer Item;
  Subscription Taps;
};

}  // namespace

AvatarListAdapter::AvatarListAdapter(const presentation::Kit& kit)
    : RecyclingGrid(MinCellWidth),
      buildDecoration_(kit.Template("decoration", BuildAvatarListCategory)),
      buildCell_(kit.Template("blank", BuildAvatarListItem)) {}

void AvatarListAdapter::ResetData(AvatarLoader& pictures, std::vector<Avatar> avatars,
                                  IAvatarUserData& userData, std::string avatarSelected,
                                  ChannelWriter<AvatarModel> selectionChannelWriter) {
  source_ = Source{&pictures, std::move(avatars), &userData, std::move(selectionChannelWriter)};
  avatarSelected_ = std::move(avatarSelected);
  Rebuild();
}

// Changes the marks in place, without building the models again or resetting the cells. An index
// with no view is skipped; its model already has the new state for when a view is filled from it.
void AvatarListAdapter::RefreshSelection(std::string avatarSelected) {
  avatarSelected_ = std::move(avatarSelected);
  for (AvatarModel& model : data_) model.IsSelected = model.Id == avatarSelected_;
  for (int index = 0; index < CellCount(); ++index) {
    if (ItemView* cell = CellViewOf(index)) UpdateCell(*cell);
  }
}

void AvatarListAdapter::OnAdded() {
  RecyclingGrid::OnAdded();
  // The models are padded to whole rows, so another number of cells per row changes their count
  // and positions, and all must be built again.
  CellsPerRowChanged().Subscribe([this] { Rebuild(); }).AddTo(Disposable);
}

void AvatarListAdapter::Rebuild() {
  // The cell count per row may change before ResetData has given anything to show.
  if (!source_) return;
  data_ = BuildAvatarModels(source_->Avatars, *source_->UserData, avatarSelected_, CellsPerRow());
  ResetCells(static_cast<int>(data_.size()));
}

const AvatarModel& AvatarListAdapter::ModelOf(const ItemView& cell) const {
  // A negative index turns into a huge one in the cast, so at() throws instead of reading outside
  // the list.
  return data_.at(static_cast<std::size_t>(cell.ItemIndex));
}

std::unique_ptr<GridRowView> AvatarListAdapter::CreateRow() {
  auto row = std::make_unique<RowView>();
  row->Root = Content().AddChild("row");
  row->Decoration = buildDecoration_(*row->Root);
  return row;
}

void AvatarListAdapter::UpdateRow(GridRowView& row) {
  // The row's first cell alone decides what lies behind the whole row.
  static_cast<RowView&>(row).Decoration.Show(ModelOf(*row.Cells.front()), *localization_);
}

std::unique_ptr<ItemView> AvatarListAdapter::CreateCell(SceneObject& row) {
  auto cell = std::make_unique<CellView>();
  cell->Item = buildCell_(row);
  cell->Root = cell->Item.Root;
  // The view is captured by reference to the heap object, which stays put when the unique_ptr is
  // returned. Its index is read at the time of the tap, because a recycled cell stands for
  // different models over time.
  cell->Taps = cell->Item.SelectionButton->OnClickAsObservable().Subscribe([this, &view = *cell] {
    if (view.ItemIndex >= 0) source_->Selections.TryWrite(ModelOf(view));
  });
  return cell;
}

void AvatarListAdapter::UpdateCell(ItemView& cell) {
  const AvatarListItemExposer& item = static_cast<CellView&>(cell).Item;
  const AvatarModel& model = ModelOf(cell);
  if (model.ItemType == AvatarModel::Type::Avatar) {
    item.ShowAvatar(model, *source_->Pictures);
  } else {
    item.ShowBlank(BlankRowHeight(model));
  }
}

void AvatarListAdapter::OnBeforeRecycleCell(ItemView& cell) {
  // Keeps a recycled cell from holding on to the picture of its former avatar.
  static_cast<CellView&>(cell).Item.Picture->Clear();
}

presentation::Control<AvatarListAdapter> AddAvatarGrid(const presentation::Kit& kit,
                                                       const presentation::Box& parent) {
  const auto grid = parent.List<AvatarListAdapter>("avatars", kit);
  // The rows of a theme join into one panel.
  grid->SetSpacing(0);
  return grid;
}

}  // namespace lorvane::collections
