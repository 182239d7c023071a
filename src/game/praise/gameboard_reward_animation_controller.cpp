/*
 * Draws a chance for each reward signal and, if it succeeds, plays a short praise animation that
 * replaces the one still running.
 */
#include "game/praise/gameboard_reward_animation_controller.h"

#include "engine/animation/timeline.h"
#include "engine/core/random.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"

namespace lorvane::game {

void GameboardRewardAnimationController::InitializeController() {
  playRewardAnimationStream_
      ->Where([this] {
        // With a setting of 25, draws from 0 to 24 pass; a setting of 0 lets none through.
        return random_->Range(0, 100) < common_->Config().GetLong("game_reward_probability_percents");
      })
      .Subscribe([this] { Play(); })
      .AddTo(Disposable);
}

void GameboardRewardAnimationController::Play() {
  SceneObject& praise = *exposer_->praise;
  // Keeps the old motion's closing Deactivate from hiding the new praise.
  playing_.Cancel();
  // Showing it anew draws another word.
  praise.SetActive(false).SetActive(true).SetRotation(0);

  Timeline motion;
  // The instant fade from 1 to 1 restores the opacity that an earlier fade-out took away.
  motion.PopIn(praise).Fade(praise, 1, 1, 0s);
  // Wobbles about every other time.
  if (random_->Index(2) == 0) motion.Wobble(praise, 7, 0.7s);
  playing_ = Animate(praise, motion.At(0.9s).FadeTo(praise, 0, 0.3s).Then().Deactivate(praise));
}

}  // namespace lorvane::game
