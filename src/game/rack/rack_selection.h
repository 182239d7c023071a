// Turns the pointer's way over the rack into a word, and draws the line that joins its letters.
#pragma once

#include <string>

#include "game/rack/rack_letters.h"

namespace lorvane::inline engine {
class Input;
class Line;
}  // namespace lorvane::inline engine

namespace lorvane::game {

enum class RackLetterSelection { Init, Added, Removed, Last };

struct RackSelectionEvent {
  RackLetterSelection Kind{};
  RackTiles Tiles;

  std::string Word() const;
};

class RackSelection final : public Component {
 public:
  RackSelection(Ref<RackLetters> rack, Ref<Line> line) : rack_(std::move(rack)), line_(std::move(line)) {}

  // A trace starts on a tile, grows with each new one, and shrinks when the pointer goes back to the one
  // before the last. Its tiles are still selected at Last, for the listener to release.
  Observable<RackSelectionEvent> WordSelectionStream() const { return events_; }
  bool IsTracing() const { return !selected_.empty(); }

 private:
  void OnInjected() override;
  void LateUpdate() override;
  void Touch(const Ref<RackLetterComponent>& tile);
  void Finish();

  Inject<Input> input_{*this};

  Ref<RackLetters> rack_;
  Ref<Line> line_;
  RackTiles selected_;
  Subject<RackSelectionEvent> events_;
};

// The tiles' centres, in the space of a line that is to join them.
std::vector<Vec2> PointsThrough(const RackTiles& tiles, const SceneObject& line);

}  // namespace lorvane::game
