// The recycling list for models that show at once, all from one row template.
#pragma once

#include "engine/core/unit.h"
#include "presentation/lists/item_async_list_adapter.h"

namespace lorvane::presentation {

template <HasRootRectTransform Exposer, class Model>
class SimpleList final : public ItemAsyncListAdapter<Exposer, Model, Unit, Unit> {
 public:
  explicit SimpleList(RowTemplate<Exposer> row) { this->SetRowTemplate(std::move(row)); }

  // Must set everything that differs between rows. What it subscribes should end with the token.
  std::function<void(Exposer&, const Model&, CancellationToken)> FillRow;

 private:
  void PrepareRepopulateListConfig(const Unit&, const std::vector<Model>&) override {}
  void CallUpdateViewFunction(ItemViewExposerHolder<Exposer>& view, CancellationToken token) override {
    if (FillRow) FillRow(*view.Row, this->Data[view.ItemIndex], token);
  }
};

}  // namespace lorvane::presentation
