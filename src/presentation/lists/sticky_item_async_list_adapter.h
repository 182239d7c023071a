// A list with one row that never leaves the view: a copy of it waits at the edge while the row is scrolled
// out.
#pragma once

#include <algorithm>
#include <optional>

#include "presentation/lists/item_async_list_adapter.h"

namespace lorvane::presentation {

// It is repopulated with the sticky row's index, if any, and tells each fill whether it is for that row.
template <HasRootRectTransform Exposer, class Model>
class StickyItemAsyncListAdapter : public ItemAsyncListAdapter<Exposer, Model, std::optional<int>, bool> {
 public:
  std::optional<int> StickyIdx() const { return stickyIndex_; }
  // The copy: made once, and null until then.
  const std::shared_ptr<Exposer>& StickyExternalExposer() const { return copy_; }

  void ResetItems(int count, bool freezeEndEdge = false, bool keepVelocity = false) override {
    RecyclingList::ResetItems(count, freezeEndEdge, keepVelocity);
    if (!stickyIndex_) return;
    // A fill may go on serving taps, so the one before must end first.
    copyFill_.Cancel();
    copyFill_ = this->NewFillSource();
    this->StartFill(*stickyIndex_, copy_, true, copyFill_.Token());
  }

 private:
  void PrepareRepopulateListConfig(const std::optional<int>& stickyIndex,
                                   const std::vector<Model>& models) override {
    if (stickyIndex) {
      const Model& model = models.at(static_cast<std::size_t>(*stickyIndex));
      if (!copy_) copy_ = this->MakeRow(model, this->Object());
    }
    copyFill_.Cancel();
    if (copy_ && !stickyIndex) CopyRoot().SetActive(false);
    stickyIndex_ = stickyIndex;
  }

  void CallUpdateViewFunction(ItemViewExposerHolder<Exposer>& view, CancellationToken token) override {
    this->StartFill(view.ItemIndex, view.Row, stickyIndex_ == view.ItemIndex, token);
  }

  // The copy lies over the real row, but never beyond the edges.
  void PlaceContent() override {
    RecyclingList::PlaceContent();
    if (!stickyIndex_ || this->VisibleViews().empty()) return;
    if (ItemView* row = this->ViewOf(*stickyIndex_)) row->Root->SetActive(false);
    const float lowest = std::max(this->ViewportLength() - CopyRoot().Size().y, 0.f);
    this->PlaceRow(CopyRoot().SetActive(true), std::clamp(this->DepthOf(*stickyIndex_), 0.f, lowest));
  }

  SceneObject& CopyRoot() const { return *Ref<SceneObject>(copy_->RootRectTransform); }

  std::optional<int> stickyIndex_;
  std::shared_ptr<Exposer> copy_;
  CancellationSource copyFill_;
};

}  // namespace lorvane::presentation
