/*
 * Collects the tiles touched in one trace, in order, and sends an event at each change. A
 * non-empty list is what marks a trace as under way: touches lengthen or shorten it, LateUpdate
 * draws the line through it, and lifting the finger sends it off and empties it.
 */
#include "game/rack/rack_selection.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/line.h"

namespace lorvane::game {

std::string RackSelectionEvent::Word() const {
  std::string word;
  for (const auto& tile : Tiles) word += tile->Letter();
  return word;
}

void RackSelection::OnInjected() {
  // Subscribes to the unused tiles too, since a later level may have more letters.
  for (const auto& tile : rack_->AllTiles()) {
    tile->Touched().Subscribe([this, tile] { Touch(tile); }).AddTo(Disposable);
  }
  input_->FingerUp().Subscribe([this] { Finish(); }).AddTo(Disposable);
}

void RackSelection::LateUpdate() {
  if (!IsTracing()) return;
  std::vector<Vec2> points = PointsThrough(selected_, line_->Object());
  // Once every letter is taken, the line no longer trails to the pointer.
  if (selected_.size() < rack_->Tiles().size())
    points.push_back(line_->Object().ToLocal(input_->PointerPosition()));
  line_->SetPoints(points);
}

void RackSelection::Touch(const Ref<RackLetterComponent>& tile) {
  if (std::ranges::count(selected_, tile) == 0) {
    tile->Select();
    selected_.push_back(tile);
    events_.OnNext(
        {selected_.size() == 1 ? RackLetterSelection::Init : RackLetterSelection::Added, selected_});
  } else if (selected_.size() >= 2 && tile == selected_[selected_.size() - 2]) {
    // After A, B, C, touching B drops C, while touching A or C again does nothing.
    selected_.back()->Deselect();
    selected_.pop_back();
    events_.OnNext({RackLetterSelection::Removed, selected_});
  }
}

void RackSelection::Finish() {
  if (!IsTracing()) return;
  line_->SetPoints({});
  // The list is emptied before listeners run, so IsTracing is already false for them.
  events_.OnNext({RackLetterSelection::Last, std::exchange(selected_, {})});
}

std::vector<Vec2> PointsThrough(const RackTiles& tiles, const SceneObject& line) {
  std::vector<Vec2> points;
  for (const auto& tile : tiles) points.push_back(line.ToLocal(tile->Object().WorldCenter()));
  return points;
}

}  // namespace lorvane::game
