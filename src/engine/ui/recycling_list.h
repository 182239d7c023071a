// The base of long vertical lists: only the rows in view exist, and those that leave come back as others.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/row_spans.h"
#include "engine/ui/scroller.h"

namespace lorvane::inline engine {

// The objects that show one item at a time. Lists derive from it to keep what they need to fill them.
struct ItemView {
  virtual ~ItemView() = default;

  Ref<SceneObject> Root;
  // -1 while it shows nothing.
  int ItemIndex = -1;
};

// A row spans the list's width. Its height is its own, set by its template, its filling or a ContentFitter.
// Rows are made and filled in the late update, once the list's size is known.
class RecyclingList : public Scroller {
 public:
  RecyclingList& SetSpacing(float spacing);
  RecyclingList& SetPadding(Insets padding);

  int ItemCount() const { return spans_.Count(); }
  // Every row in view is filled anew. The list stays as far from its start as it was, or from its end.
  virtual void ResetItems(int count, bool freezeEndEdge = false, bool keepVelocity = false);
  // Brings the point of the item at the fraction `itemPivot` from its top to the fraction `viewportOffset` of
  // the viewport, as far as the ends allow.
  void ScrollTo(int index, float viewportOffset = 0, float itemPivot = 0);
  void SetOffset(double offset) override;
  // Does nothing if the item is out of view.
  void RefillItem(int index);

  // From the top down.
  std::span<const std::unique_ptr<ItemView>> VisibleViews() const { return visible_; }
  // Null if the item is out of view.
  ItemView* ViewOf(int index) const;
  // The rows' parent. It has the viewport's rectangle and does not move.
  SceneObject& Content() const { return *content_; }

 protected:
  RecyclingList() : Scroller(Axis::Vertical) {}

  // Its root is a new child of Content().
  virtual std::unique_ptr<ItemView> CreateView(int index) = 0;
  virtual void UpdateView(ItemView& view) = 0;
  virtual bool IsRecyclable(const ItemView&, int /*index*/) const { return true; }
  // The view still has its old index.
  virtual void OnBeforeRecycle(ItemView&) {}

  float RowWidth() const { return Object().Size().x - padding_.Total().x; }
  // How far below the viewport's top the item's top is, in view or not.
  float DepthOf(int index) const { return static_cast<float>(padding_.Top + spans_.Start(index) - Offset()); }
  // Spans a row over the list's width, with its top this far below the viewport's.
  void PlaceRow(SceneObject& row, float depth) const;

  void OnAdded() override;
  void PlaceContent() override;

 private:
  struct ScrollRequest {
    int Index;
    float ViewportOffset;
    float ItemPivot;
  };

  double ContentLength() const override { return spans_.Total() + padding_.Total().y; }
  void FollowRequest();
  // Both tell whether they changed anything.
  bool ShowRowsInView();
  bool MeasureRows();
  std::unique_ptr<ItemView> TakeView(int index);
  void RecycleOutside(int first, int last);

  Ref<SceneObject> content_;
  float spacing_ = 0;
  Insets padding_;
  RowSpans spans_;
  // Taken from the first row ever shown.
  std::optional<float> usualHeight_;
  std::optional<ScrollRequest> request_;
  std::vector<std::unique_ptr<ItemView>> visible_;
  std::vector<std::unique_ptr<ItemView>> spare_;
};

}  // namespace lorvane::inline engine
