// Now and then greets a found word with a word of praise.
#pragma once

#include "engine/animation/tween.h"
#include "engine/core/unit.h"
#include "foundation/abstract_controller.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::inline engine {
class Random;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

struct GameViewExposer;

// A word has come to rest on a board that has more to find.
class IPlayRewardAnimationStream : public IStream<Unit> {};
class PlayRewardAnimationStream final : public SubjectStream<IPlayRewardAnimationStream> {};

class GameboardRewardAnimationController final
    : public AbstractController<GameboardRewardAnimationController> {
 private:
  void InitializeController() override;
  void Play();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<IPlayRewardAnimationStream> playRewardAnimationStream_{*this};
  Inject<Random> random_{*this};

  Tween playing_;
};

}  // namespace lorvane::game
