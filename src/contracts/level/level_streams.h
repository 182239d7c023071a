// The life of a level, from its loading to the request for the next. None of these replays.
#pragma once

#include "contracts/pushable_stream.h"
#include "data/level/end_of_game_data.h"
#include "data/level/found_word_data.h"
#include "data/level/level_data.h"
#include "engine/core/unit.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

class ILevelDataLoadedStream : public IStream<data::LevelData> {};

// Every verdict of the judge and every word that hints complete. Listeners hear of a word only once it is in
// the saved progress.
class IFoundWordStream : public IPushableStream<data::FoundWordData> {};

// True when a trace starts, false when it ends.
class IWordWritingStream : public IStream<bool> {};
class WordWritingStream final : public SubjectStream<IWordWritingStream> {};

class ILevelCompleteStream : public IStream<data::EndOfGameData> {};

class ILevelCompleteLauncherStream {
 public:
  virtual ~ILevelCompleteLauncherStream() = default;
  virtual void OnNext(const data::EndOfGameData& completed) = 0;
};

class LevelCompleteStream final : public SubjectStream<ILevelCompleteStream>,
                                  public ILevelCompleteLauncherStream {
 public:
  void OnNext(const data::EndOfGameData& completed) override { SubjectStream::OnNext(completed); }
};

// Carries the level that has just been completed.
class ILoadNextLevelStream : public IStream<data::EndOfGameData> {};
class LoadNextLevelStream final : public SubjectStream<ILoadNextLevelStream> {};

// Carries the index of the first level beyond the main ones.
class IExpertModeUnlockedStream : public IPushableStream<int> {};
class ExpertModeUnlockedStream final : public SubjectStream<IExpertModeUnlockedStream> {};

// Neither the puzzle asked for nor the first one is in the package: there is nothing to play.
class INoPuzzleStream : public IPushableStream<Unit> {};
class NoPuzzleStream final : public SubjectStream<INoPuzzleStream> {};

// The last incentive cell of a level has been collected.
class ILastLevelIncentiveGained : public IPushableStream<Unit> {};
class LastLevelIncentiveGained final : public SubjectStream<ILastLevelIncentiveGained> {};

}  // namespace lorvane::contracts
