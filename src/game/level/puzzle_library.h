// Fetches puzzles from the level catalogue, keeping the last group at hand for the next level.
#pragma once

#include <memory>
#include <optional>

#include "data/puzzle/puzzle_group.h"
#include "engine/core/task.h"

namespace lorvane::data {
class ContentCatalog;
}

namespace lorvane::game {

struct PuzzleAddress {
  data::Language Language = data::Language::Fr;
  bool IsDaily = false;
  int Index = 0;
};

class PuzzleLibrary {
 public:
  // Without a catalogue, the packaged one is loaded when it is first needed.
  explicit PuzzleLibrary(std::shared_ptr<const data::ContentCatalog> catalog = nullptr);

  // Nothing when the group is missing, or ends before that puzzle.
  Task<std::optional<data::PuzzleData>> Find(PuzzleAddress address, CancellationToken token);

 private:
  bool HoldsGroupOf(PuzzleAddress address) const;
  Task<> LoadGroupOf(PuzzleAddress address, CancellationToken token);

  std::shared_ptr<const data::ContentCatalog> catalog_;
  std::optional<data::PuzzleGroup> group_;
};

}  // namespace lorvane::game
