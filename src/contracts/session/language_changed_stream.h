// Requests to play in another language, which restarts the game.
#pragma once

#include "data/words/language.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

class ILanguageChangedStream : public IStream<data::Language> {
 public:
  virtual void AskChange(data::Language language) = 0;
};

class LanguageChangedStream final : public SubjectStream<ILanguageChangedStream> {
 public:
  void AskChange(data::Language language) override { OnNext(language); }
};

}  // namespace lorvane::contracts
