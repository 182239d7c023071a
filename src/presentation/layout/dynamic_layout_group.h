// Layout groups that break their children into lines and scale them all alike to fit.
#pragma once

#include "engine/ui/layout_group.h"
#include "presentation/layout/line_splits.h"

namespace lorvane::presentation {

struct LineStyle {
  // The gaps within and between lines, as fractions of the greatest child width and height.
  Vec2 SpacingFraction{0};
  // Where a line sits across the block, and a child within its line's height.
  Vec2 LineAlignment = anchor::Center;
  bool ReverseChildrenOrder = false;
  // Whether children may grow beyond their minimum size.
  bool ForceExpandChildWidth = true;
  bool ForceExpandChildHeight = true;

  bool operator==(const LineStyle&) const = default;
};

// A child's size, before scaling, is its minimum size.
class ScalingLayoutGroup : public LayoutGroup {
 public:
  const LineStyle& Style() const { return style_; }
  void SetStyle(const LineStyle& style) { Change(style_, style); }

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  // With `commonCell`, every child is centred in a cell of the greatest child's size.
  explicit ScalingLayoutGroup(bool commonCell) : commonCell_(commonCell) {}

  virtual LineSplit SelectSplit(std::span<const Vec2> cells, Vec2 gap, Vec2 available) const = 0;

 private:
  struct Plan;

  // The cut depends on both sides of the rectangle, whereas widths are settled before heights.
  void OnRectChanged() override { Object().MarkLayoutDirty(); }
  Plan MakePlan() const;

  LineStyle style_;
  bool commonCell_;
};

// Tries every cut and keeps the one that lets the children grow most.
class DynamicLayoutGroup final : public ScalingLayoutGroup {
 public:
  DynamicLayoutGroup() : ScalingLayoutGroup(false) {}

  const FreeSplitRules& Rules() const { return rules_; }
  void SetRules(const FreeSplitRules& rules) { Change(rules_, rules); }

 private:
  LineSplit SelectSplit(std::span<const Vec2> cells, Vec2 gap, Vec2 available) const override {
    return SelectFreeSplit(cells, gap, available, rules_);
  }

  FreeSplitRules rules_;
};

// Works out a grid from the aspect ratios, at the same small cost for any number of children.
class SimpleDynamicLayoutGroup final : public ScalingLayoutGroup {
 public:
  SimpleDynamicLayoutGroup() : ScalingLayoutGroup(true) {}

  const GridSplitRules& Rules() const { return rules_; }
  void SetRules(const GridSplitRules& rules) { Change(rules_, rules); }

 private:
  LineSplit SelectSplit(std::span<const Vec2> cells, Vec2 gap, Vec2 available) const override {
    return SelectGridSplit(static_cast<int>(cells.size()), cells.empty() ? Vec2{0} : cells.front(), gap,
                           available, rules_);
  }

  GridSplitRules rules_;
};

}  // namespace lorvane::presentation
