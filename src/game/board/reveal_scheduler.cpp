/*
 * Holds waiting reveals in delayed_ and running ones in playing_. Step moves them from the first
 * to the second, and its argument is the only clock.
 */
#include "game/board/reveal_scheduler.h"

namespace lorvane::game {

void RevealScheduler::Hurry(const Ref<GameboardLetterComponent>& letter) {
  for (DelayedLetterAnimation& animation : delayed_) {
    if (animation.Letter != letter) continue;
    animation.AnimateReveal = {};
    // The next Step takes this below zero and fires the rewards.
    animation.Time = {};
  }
}

bool RevealScheduler::Step(Seconds frameTime) {
  if (IsIdle()) return false;

  for (PlayingLetterAnimation& animation : playing_) animation.Duration -= frameTime;
  std::erase_if(playing_, [](const PlayingLetterAnimation& animation) {
    return !animation.Letter || (animation.Duration <= 0s && !animation.Letter->IsPlaying());
  });

  // The list is emptied first, so a callback may safely add to it during the loop.
  for (DelayedLetterAnimation& animation : std::exchange(delayed_, {})) {
    animation.Time -= frameTime;
    if (animation.Time >= 0s) {
      delayed_.push_back(std::move(animation));
    } else {
      Fire(animation);
    }
  }
  return IsIdle();
}

void RevealScheduler::Fire(const DelayedLetterAnimation& animation) {
  // Currencies fly even if the cell is gone.
  if (animation.AnimateCurrencies) animation.AnimateCurrencies();
  if (!animation.Letter) return;
  const Seconds wait = animation.AnimateStars ? animation.AnimateStars() : 0s;
  if (animation.AnimateReveal) animation.AnimateReveal();
  playing_.push_back({animation.Letter, wait});
}

}  // namespace lorvane::game
