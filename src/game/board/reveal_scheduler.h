// Plays the reveals of a word's cells one after another, and tells when the last has come to rest.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "game/board/gameboard_letter_component.h"

namespace lorvane::game {

class RevealScheduler {
 public:
  struct DelayedLetterAnimation {
    Ref<GameboardLetterComponent> Letter;
    Seconds Time{};
    // Any of the three may be empty. The rewards answer how long they are to be waited for.
    Action AnimateReveal;
    Action AnimateCurrencies;
    Callback<Seconds()> AnimateStars;
  };

  void Add(DelayedLetterAnimation animation) { delayed_.push_back(std::move(animation)); }
  // A cell that is shown early loses its reveal, and pays at once.
  void Hurry(const Ref<GameboardLetterComponent>& letter);

  // True only in the frame in which the last animation ends.
  bool Step(Seconds frameTime);

 private:
  struct PlayingLetterAnimation {
    Ref<GameboardLetterComponent> Letter;
    Seconds Duration{};
  };

  bool IsIdle() const { return delayed_.empty() && playing_.empty(); }
  void Fire(const DelayedLetterAnimation& animation);

  std::vector<DelayedLetterAnimation> delayed_;
  std::vector<PlayingLetterAnimation> playing_;
};

}  // namespace lorvane::game
