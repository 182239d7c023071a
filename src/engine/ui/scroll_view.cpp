/*
 * Hangs the content from the viewport's starting edge and moves it past that edge by the offset,
 * while the fitter sizes it along the scrolled axis.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/stage.h"
#include "engine/ui/content_fitter.h"

namespace lorvane::inline engine {

void ScrollView::CenterOn(const SceneObject& item) {
  if (Stage* stage = GetStage()) stage->UpdateLayout();
  const Vec2 middle = content_->ToLocal(item.WorldCenter());
  // Local y falls from the pivot at the top, hence the minus. An item 500 below the top in a
  // viewport of 400 gets offset 300.
  SetOffset((Direction() == Axis::Vertical ? -middle.y : middle.x) - ViewportLength() / 2);
}

void ScrollView::OnAdded() {
  Scroller::OnAdded();
  const bool vertical = Direction() == Axis::Vertical;
  content_ = Object().AddChild("content");
  content_
      ->SetAnchors(vertical ? anchor::TopLeft : anchor::BottomLeft,
                   vertical ? anchor::TopRight : anchor::TopLeft)
      .SetPivot(anchor::TopLeft)
      .SetSizeDelta({0, 0});
  content_->Add<ContentFitter>(vertical ? FitAxes::Height : FitAxes::Width);
}

void ScrollView::PlaceContent() {
  const auto offset = static_cast<float>(Offset());
  content_->SetPosition(Direction() == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

}  // namespace lorvane::inline engine
