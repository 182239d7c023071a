/*
 * Keeps views only for the rows that overlap the viewport, in visible_, sorted by index; the
 * others wait in spare_ for reuse. Row heights are estimates until a row is shown, so PlaceContent
 * repeats a cycle: follow any scroll request, fill the rows in view, run the layout, measure. Each
 * measurement can move rows in or out of view, and the cycle ends once nothing changes or the
 * passes run out.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <utility>

#include "engine/scene/stage.h"

namespace lorvane::inline engine {
namespace {

// Large, so that a list makes a single row before it knows how high its rows are.
constexpr float UnknownHeight = 10'000;
// Measuring rows can bring others into view, which are then measured in turn.
constexpr int MostPasses = 8;

}  // namespace

RecyclingList& RecyclingList::SetSpacing(float spacing) {
  spacing_ = spacing;
  // This also forgets measured heights; MeasureRows restores those of the rows in view.
  spans_.Reset(ItemCount(), usualHeight_.value_or(UnknownHeight), spacing_);
  return *this;
}

RecyclingList& RecyclingList::SetPadding(Insets padding) {
  padding_ = padding;
  return *this;
}

void RecyclingList::ResetItems(int count, bool freezeEndEdge, bool keepVelocity) {
  // An empty range recycles every row, so all are filled anew at the next placing.
  RecycleOutside(0, -1);
  const double before = spans_.Total();
  // With the same count the rows most likely keep their heights, and the list must not jump.
  if (count != ItemCount()) spans_.Reset(count, usualHeight_.value_or(UnknownHeight), spacing_);
  // Moving by the growth of the content keeps the distance to its end.
  if (freezeEndEdge) Motion().Shift(spans_.Total() - before);
  if (!keepVelocity) StopMovement();
}

void RecyclingList::ScrollTo(int index, float viewportOffset, float itemPivot) {
  request_ = {index, viewportOffset, itemPivot};
}

void RecyclingList::SetOffset(double offset) {
  // An explicit offset overrides a scroll request still waiting for the next placing.
  request_.reset();
  Scroller::SetOffset(offset);
}

void RecyclingList::RefillItem(int index) {
  if (ItemView* view = ViewOf(index)) UpdateView(*view);
}

ItemView* RecyclingList::ViewOf(int index) const {
  const auto found = std::ranges::find(visible_, index, &ItemView::ItemIndex);
  return found != visible_.end() ? found->get() : nullptr;
}

void RecyclingList::PlaceRow(SceneObject& row, float depth) const {
  const Vec2 size{RowWidth(), row.Size().y};
  // Pivots count from the bottom while depth counts downwards, hence the flip: a row 40 high with
  // a pivot of 0.5 at depth 100 gets y = -120.
  const Vec2 pivot = size * Vec2{row.Pivot().x, 1 - row.Pivot().y};
  row.SetAnchor(anchor::TopLeft).SetSize(size).SetPosition({padding_.Left + pivot.x, -depth - pivot.y});
}

void RecyclingList::OnAdded() {
  Scroller::OnAdded();
  content_ = Object().AddChild("content").Stretch();
}

void RecyclingList::PlaceContent() {
  for (int pass = 0; pass < MostPasses && ItemCount() > 0; ++pass) {
    // Repeated in each pass, since newly measured heights shift where the requested item lies.
    FollowRequest();
    if (ShowRowsInView()) GetStage()->UpdateLayout();
    if (!MeasureRows()) break;
    UpdateLimit();
  }
  request_.reset();
  for (const auto& view : visible_) PlaceRow(*view->Root, DepthOf(view->ItemIndex));
}

void RecyclingList::FollowRequest() {
  if (!request_) return;
  const int index = std::clamp(request_->Index, 0, ItemCount() - 1);
  const double point = spans_.Start(index) + spans_.Length(index) * request_->ItemPivot;
  // With no padding, bringing point 500 to the middle of a viewport of 300 means an offset of 350.
  Motion().JumpTo(point - (ViewportLength() - padding_.Total().y) * request_->ViewportOffset);
}

bool RecyclingList::ShowRowsInView() {
  const double top = Offset() - padding_.Top;
  const int first = spans_.RowAt(top);
  const int last = spans_.RowAt(top + ViewportLength());
  RecycleOutside(first, last);

  bool changed = false;
  // The count is read again each time, since filling a row may reset the list.
  for (int index = first; index <= last && index < ItemCount(); ++index) {
    if (ViewOf(index)) continue;
    const auto place = std::ranges::upper_bound(visible_, index, {}, &ItemView::ItemIndex);
    // The view is in visible_ before it is filled, so a reset during filling recycles it like the
    // others.
    UpdateView(**visible_.insert(place, TakeView(index)));
    changed = true;
  }
  return changed;
}

bool RecyclingList::MeasureRows() {
  if (visible_.empty()) return false;
  // At least 1, so that empty rows cannot crowd into the view without end.
  const auto heightOf = [](const ItemView& view) { return std::max(view.Root->Size().y, 1.f); };
  if (!usualHeight_) {
    // The first row's height replaces the large guess for all rows; returning true then asks for
    // another pass to fill the rest of the view.
    usualHeight_ = heightOf(*visible_.front());
    SetSpacing(spacing_);
    return true;
  }

  bool changed = false;
  for (const auto& view : visible_) {
    const bool startsAbove = DepthOf(view->ItemIndex) < 0;
    const double growth = spans_.SetLength(view->ItemIndex, heightOf(*view));
    // A row that comes in from above grows upwards, so that the rows being read stay put.
    if (startsAbove) Motion().Shift(growth);
    changed |= growth != 0;
  }
  return changed;
}

std::unique_ptr<ItemView> RecyclingList::TakeView(int index) {
  std::unique_ptr<ItemView> view;
  const auto spare =
      std::ranges::find_if(spare_, [&](const auto& each) { return IsRecyclable(*each, index); });
  if (spare != spare_.end()) {
    view = std::move(*spare);
    spare_.erase(spare);
  } else {
    view = CreateView(index);
  }
  view->ItemIndex = index;
  // Gives the row its width before it is filled and laid out, since its height may depend on it.
  // The depth is provisional; PlaceContent sets the real one.
  PlaceRow(view->Root->SetActive(true), 0);
  return view;
}

void RecyclingList::RecycleOutside(int first, int last) {
  for (std::size_t i = visible_.size(); i-- > 0;) {
    // The bound is checked again because OnBeforeRecycle may itself shrink visible_.
    if (i >= visible_.size() || (visible_[i]->ItemIndex >= first && visible_[i]->ItemIndex <= last)) continue;
    // Moved to the spares before the hook runs; the reference is to the view itself, so it
    // survives changes to either vector.
    ItemView& view = *spare_.emplace_back(std::move(visible_[i]));
    visible_.erase(visible_.begin() + static_cast<std::ptrdiff_t>(i));
    OnBeforeRecycle(view);
    view.ItemIndex = -1;
    view.Root->SetActive(false);
  }
}

}  // namespace lorvane::inline engine
