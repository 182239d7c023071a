// A recycling list over models, whose rows are filled by tasks that end when the row is wanted for another.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/task.h"
#include "presentation/lists/item_async_data_helper.h"

namespace lorvane::presentation {

// A row's exposer names the row's root.
template <class Exposer>
concept HasRootRectTransform = requires(const Exposer& exposer) {
  { exposer.RootRectTransform } -> std::convertible_to<Ref<SceneObject>>;
};

// What Kit::Template returns.
template <class Exposer>
using RowTemplate = std::function<Exposer(SceneObject& parent)>;

template <class Exposer>
struct ItemViewExposerHolder final : ItemView {
  // Shared with the fill, which may outlast the row.
  std::shared_ptr<Exposer> Row;
  CancellationSource Fill;
};

template <HasRootRectTransform Exposer, class Model, class PopulateConfig, class UpdateConfig>
class ItemAsyncListAdapter : public RecyclingList {
 public:
  using Holder = ItemViewExposerHolder<Exposer>;

  std::function<RowTemplate<Exposer>(const Model&)> GetPrefabFromModelFunc;
  // Whether a row made earlier can show the model. Any can, unless this is replaced.
  std::function<bool(const Exposer&, const Model&)> IsPrefabRepresentationOfModelFunc =
      [](const Exposer&, const Model&) { return true; };
  std::function<Task<>(int index, std::shared_ptr<Exposer>, Model, UpdateConfig, CancellationToken)>
      UpdateItemViewFromItemModelAsyncFunc;
  ItemAsyncDataHelper<Model> Data{*this, false};

  // For a list whose rows all come from one template.
  void SetRowTemplate(RowTemplate<Exposer> row) {
    GetPrefabFromModelFunc = [row = std::move(row)](const Model&) { return row; };
  }

  void RepopulateList(std::vector<Model> models, PopulateConfig config = {}) {
    PrepareRepopulateListConfig(config, models);
    CancelFills();
    Data.ResetItems(std::move(models));
    ScrollToStart();
  }
  void RefreshList() {
    Data.NotifyListChangedExternally();
    ScrollToStart();
  }
  // Without `refreshImmediate`, the change shows when the row is next filled.
  void UpdateItemModel(Model model, int index, bool refreshImmediate = false) {
    Data[index] = std::move(model);
    if (refreshImmediate) Data.NotifyListChangedExternally();
  }
  void UpdateAllItems() {
    for (std::size_t i = 0; i < VisibleViews().size(); ++i) UpdateView(*VisibleViews()[i]);
  }

 protected:
  virtual void PrepareRepopulateListConfig(const PopulateConfig& config,
                                           const std::vector<Model>& models) = 0;
  virtual void CallUpdateViewFunction(Holder& view, CancellationToken token) = 0;

  std::shared_ptr<Exposer> MakeRow(const Model& model, SceneObject& parent) const {
    return std::make_shared<Exposer>(GetPrefabFromModelFunc(model)(parent));
  }
  void StartFill(int index, std::shared_ptr<Exposer> row, UpdateConfig config, CancellationToken token) {
    if (!UpdateItemViewFromItemModelAsyncFunc) return;
    Tasks().Forget(UpdateItemViewFromItemModelAsyncFunc(index, std::move(row), Data[index], config, token));
  }
  // A source that is also cancelled when the list is destroyed.
  CancellationSource NewFillSource() { return CancellationSource::Linked(Tasks().Token()); }

  void Start() override { Data.SetIsAdapterReady(true); }

 private:
  std::unique_ptr<ItemView> CreateView(int index) override {
    auto view = std::make_unique<Holder>();
    view->Row = MakeRow(Data[index], Content());
    view->Root = view->Row->RootRectTransform;
    return view;
  }
  void UpdateView(ItemView& view) override {
    auto& holder = static_cast<Holder&>(view);
    holder.Fill.Cancel();
    holder.Fill = NewFillSource();
    CallUpdateViewFunction(holder, holder.Fill.Token());
  }
  bool IsRecyclable(const ItemView& view, int index) const override {
    return IsPrefabRepresentationOfModelFunc(*static_cast<const Holder&>(view).Row, Data[index]);
  }
  void OnBeforeRecycle(ItemView& view) override { static_cast<Holder&>(view).Fill.Cancel(); }

  void CancelFills() {
    for (std::size_t i = 0; i < VisibleViews().size(); ++i) OnBeforeRecycle(*VisibleViews()[i]);
  }
  void ScrollToStart() {
    if (Data.IsAdapterReady() && Data.Count() > 0) ScrollTo(0, 1, 1);
  }
};

}  // namespace lorvane::presentation
