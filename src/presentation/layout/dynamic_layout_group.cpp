/*
 * Measures the children, lets the subclass's SelectSplit cut them into lines, and scales the
 * result into a Plan. Measure and Arrange each make a fresh plan and use one axis of it, so the
 * two passes keep no state between them.
 */
#include "presentation/layout/dynamic_layout_group.h"

#include <algorithm>

namespace lorvane::presentation {

// In the order of placing, and already scaled.
struct ScalingLayoutGroup::Plan {
  struct Item {
    SceneObject* Child;
    Vec2 Size;
    Vec2 Cell;
  };

  std::vector<Item> Items;
  // The counts add up to the number of items; Arrange cuts its lines from the items by them.
  ItemsCountPerLine Counts;
  Vec2 Gap{0};
  Vec2 Block{0};
};

LayoutSize ScalingLayoutGroup::Measure(Axis axis) {
  const float block = Along(MakePlan().Block, axis);
  return Padded(axis, {block, block});
}

void ScalingLayoutGroup::Arrange(Axis axis) {
  const Plan plan = MakePlan();
  const float start = StartOffset(axis, Along(plan.Block, axis));
  const float alignment = AlignmentFactor(style_.LineAlignment, axis);

  std::span<const Plan::Item> rest = plan.Items;
  // `start` belongs to `axis` alone, yet serves both left and top, since only the coordinate along
  // `axis` is used in placing.
  float top = start;
  for (const int count : plan.Counts) {
    const auto line = rest.first(static_cast<std::size_t>(count));
    rest = rest.subspan(line.size());
    // Starting one gap below zero cancels the gap added before the first child: cells of 30 and 50
    // with a gap of 10 make 90.
    Vec2 extent{-plan.Gap.x, 0};
    for (const auto& item : line)
      extent = {extent.x + plan.Gap.x + item.Cell.x, std::max(extent.y, item.Cell.y)};

    float left = start + (plan.Block.x - extent.x) * alignment;
    for (const auto& item : line) {
      const Vec2 cell{left, top + (extent.y - item.Cell.y) * alignment};
      item.Child->PlaceAlong(axis, Along(cell + (item.Cell - item.Size) / 2.f, axis), Along(item.Size, axis));
      left += item.Cell.x + plan.Gap.x;
    }
    top += extent.y + plan.Gap.y;
  }
}

ScalingLayoutGroup::Plan ScalingLayoutGroup::MakePlan() const {
  Plan plan;
  std::vector<Vec2> cells;
  Vec2 greatest{0};
  for (const auto& child : Items()) {
    cells.emplace_back(child->Measure(Axis::Horizontal).Min, child->Measure(Axis::Vertical).Min);
    plan.Items.push_back({child.Get(), cells.back(), {}});
    greatest = glm::max(greatest, cells.back());
  }
  // Only the cells are evened out; each item keeps its own size and is centred in the larger cell.
  if (commonCell_) std::ranges::fill(cells, greatest);

  const Vec2 gap = greatest * style_.SpacingFraction;
  LineSplit split = SelectSplit(cells, gap, {Room(Axis::Horizontal), Room(Axis::Vertical)});
  const auto factor = [&](bool expands) {
    // A side that may not expand can still shrink: a multiplier of 1.4 becomes 1, while 0.7 stays.
    return expands ? split.Multiplier : std::min(split.Multiplier, 1.f);
  };
  const Vec2 scale{factor(style_.ForceExpandChildWidth), factor(style_.ForceExpandChildHeight)};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    plan.Items[i].Size *= scale;
    plan.Items[i].Cell = cells[i] * scale;
  }
  plan.Counts = std::move(split.Counts);
  plan.Gap = gap * scale;
  plan.Block = split.BlockSize * scale;
  // Both lists are reversed, so the lines keep their members: A to E cut 3 and 2 become E D, then
  // C B A.
  if (style_.ReverseChildrenOrder) {
    std::ranges::reverse(plan.Items);
    std::ranges::reverse(plan.Counts);
  }
  return plan;
}

}  // namespace lorvane::presentation
