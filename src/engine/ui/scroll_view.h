// Scrolls one panel of content that is longer than its viewport.
#pragma once

#include "engine/ui/scroller.h"

namespace lorvane::inline engine {

class ScrollView final : public Scroller {
 public:
  explicit ScrollView(Axis direction = Axis::Vertical) : Scroller(direction) {}

  // Spans the viewport across the direction; along it, is as long as its layout prefers.
  SceneObject& Content() const { return *content_; }
  // Brings the middle of something in the content as near to the viewport's middle as the ends allow.
  void CenterOn(const SceneObject& item);

 private:
  void OnAdded() override;
  double ContentLength() const override { return Along(content_->Size(), Direction()); }
  void PlaceContent() override;

  Ref<SceneObject> content_;
};

}  // namespace lorvane::inline engine
