// Keeps the set of every word that the player has found. A level adds its words when it is won.
#pragma once

#include "contracts/level/found_words_count.h"
#include "data/level/level_data.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Random;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

struct CurrentLevel;

class FoundWordsController final : public AbstractController<FoundWordsController>,
                                   public contracts::IFoundWordsCount {
 public:
  ReadOnlyReactiveProperty<int> Total() const override { return total_; }
  ReadOnlyReactiveProperty<std::optional<contracts::EndLevelFoundWordsCount>> AtEndOfLevel() const override {
    return atEndOfLevel_;
  }

  int DebugGetNbWordsFound() const { return static_cast<int>(foundWords_.size()); }
  // Drops words, or makes some up.
  void DebugSetNbWordsFound(int count);

 private:
  void InitializeController() override;
  data::CodedWordSet NewWordsIn(const data::LevelData& level) const;
  void StorePendingCount(const data::LevelData& level);
  void UpdateFoundWords(const data::LevelData& level);
  void Store();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<Random> random_{*this};

  data::Language language_ = data::Language::En;
  data::CodedWordSet foundWords_;
  ReactiveProperty<int> total_;
  ReactiveProperty<std::optional<contracts::EndLevelFoundWordsCount>> atEndOfLevel_;
};

}  // namespace lorvane::game
