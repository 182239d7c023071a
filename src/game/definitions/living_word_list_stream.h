// The words found in the level being played: once as it loads, and again with each new one.
#pragma once

#include "contracts/level/level_streams.h"
#include "game/definitions/definition_data.h"

namespace lorvane::game {

class ILivingWordListStream : public IStream<WordList> {};

// Silent in a language that has no definitions.
class LivingWordListStream final : public SharedStream<ILivingWordListStream> {
  void OnInjected() override;
  Observable<WordList> Follow(const data::LevelData& level) const;

  InjectOptional<data::CorpusWithBaseWords> corpus_{*this};
  Inject<contracts::ILevelDataLoadedStream> levels_{*this};
  Inject<contracts::IFoundWordStream> foundWords_{*this};
};

}  // namespace lorvane::game
