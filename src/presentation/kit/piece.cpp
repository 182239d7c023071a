/*
 * PieceBase holds nothing but the reference to its object, so each call here writes to that object
 * or its components, and copies of a handle act on the same piece.
 */
#include "presentation/kit/piece.h"

#include "engine/scene/canvas_group.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout.h"

namespace lorvane::presentation {

Ref<CanvasGroup> PieceBase::Group() const { return Object().GetOrAdd<CanvasGroup>(); }

void PieceBase::Fix(Axis axis, float length) const {
  Object().SetSize(axis, length).GetOrAdd<LayoutElement>().SetFixed(axis, length);
}

void PieceBase::Flex(Axis axis, float share) const {
  Object().GetOrAdd<LayoutElement>().SetFlexible(axis, share);
}

// It asks for no length of its own, so that equal shares come out equal and long text cannot crowd the
// others.
void PieceBase::FlexAlongParent(float share) const {
  // The parent's direction is read once, at this call, so the parent must be in place first.
  // Without a parent, or with one that has no linear layout, the axis is vertical.
  const Ref<LinearLayout> line = Object().Parent() ? Object().Parent()->Get<LinearLayout>() : nullptr;
  const Axis axis = line ? line->Direction() : Axis::Vertical;
  Object().GetOrAdd<LayoutElement>().SetMin(axis, 0).SetPreferred(axis, 0).SetFlexible(axis, share);
}

void PieceBase::PinAt(Vec2 anchor, Vec2 pivot, Vec2 offset) const {
  // Out of the parent's layout, it takes its size from its content through the fitter.
  Object().SetIgnoresLayout().SetAnchor(anchor).SetPivot(pivot).SetPosition(offset).GetOrAdd<ContentFitter>();
}

void PieceBase::FitToContent(Axis axis) const {
  Object().Add<ContentFitter>(axis == Axis::Horizontal ? FitAxes::Width : FitAxes::Height);
}

}  // namespace lorvane::presentation
