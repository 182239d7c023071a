// A screen's list, as the services that fill it see it. See docs/leaderboards.md.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/cancellation.h"
#include "presentation/lists/sticky_item_async_list_adapter.h"

namespace lorvane::backend {

// Cheap to copy. It does not keep the list alive, so a call that outlasts its screen fills nothing.
template <class Row>
class RowList {
 public:
  RowList() = default;

  // The list has its row template. `createItemModel` makes a Model of a Row, and `updateItemView` becomes the
  // list's UpdateItemViewFromItemModelAsyncFunc, whose flag is true for the player's own row.
  template <class Exposer, class Model, class Create, class Update>
  RowList(presentation::StickyItemAsyncListAdapter<Exposer, Model>& list, Create createItemModel,
          Update updateItemView) {
    list.UpdateItemViewFromItemModelAsyncFunc = std::move(updateItemView);
    const WeakRef<presentation::StickyItemAsyncListAdapter<Exposer, Model>> weakList(list);
    repopulate_ = [weakList, create = std::move(createItemModel)](const std::vector<Row>& rows,
                                                                  std::optional<int> stickyIndex) {
      const auto target = weakList.Lock();
      if (!target) throw OperationCanceled();
      std::vector<Model> models;
      for (const Row& row : rows) models.push_back(create(row));
      target->RepopulateList(std::move(models), stickyIndex);
    };
  }

  // Throws, and leaves the old rows, if the token is cancelled, the list is gone or a model cannot be made.
  void Show(const std::vector<Row>& rows, std::optional<int> stickyIndex,
            const CancellationToken& token) const {
    token.ThrowIfCancellationRequested();
    repopulate_(rows, stickyIndex);
  }

 private:
  Callback<void(const std::vector<Row>&, std::optional<int>)> repopulate_;
};

}  // namespace lorvane::backend
