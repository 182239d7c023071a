/*
 * Plays the loaded level by posting pointer events that trace each undiscovered word over the
 * rack's letters, then waits for the next level and goes on. A request travels through a channel
 * to PlayLoop, which runs for the controller's whole lifetime and serves one run at a time. The
 * level stream feeds it through level_ and levelLoaded_.
 */
#include "debug/auto_play/auto_play_controller.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "game/view/game_view_exposer.h"

namespace lorvane::debug {
namespace {

constexpr Seconds LeadTime{3};
constexpr Seconds TimeBetweenWords{5};
// These two are divided by the speed.
constexpr Seconds RestOnLetter{0.1};
constexpr Seconds TimeBetweenLetters{0.5};
constexpr Seconds StepTime{1.0 / 50};

}  // namespace

void AutoPlayController::LaunchAutoPlay(float speed) {
  // The delays are divided by the speed, so it must be above 0.
  if (speed > 0) requests_.TryWrite({speed});
}

void AutoPlayController::InitializeController() {
  levelStream_
      ->Subscribe([this](const data::LevelData& level) {
        // Stored before the announcement, so that whoever waits for it finds the new level.
        level_ = level;
        levelLoaded_.OnNext({});
      })
      .AddTo(Disposable);
  Tasks.Forget(PlayLoop());
}

Task<> AutoPlayController::PlayLoop() {
  while (true) {
    // Throws away the requests that piled up during the last run, so that they don't start
    // another.
    while (requests_.TryRead()) {
    }
    const AutoPlayRequest request = co_await requests_.ReadAsync(Lifetime());
    launched_ = true;
    if (!level_) co_await WaitForNextLevel();
    co_await Delay(LeadTime, Lifetime());
    // Tested only here, so a cancelled run ends once the next level has loaded and the lead time
    // has passed.
    while (launched_) {
      // The next level may be loaded during the pause after the last word.
      Task<> nextLevel = WaitForNextLevel();
      // PlayLevel takes its own copy, because level_ may be replaced while it is suspended.
      co_await PlayLevel(*level_, request.Speed);
      profile_->SetGameCountSinceSpecialOffer(0);
      co_await std::move(nextLevel);
      co_await Delay(LeadTime, Lifetime());
    }
  }
}

Task<> AutoPlayController::PlayLevel(data::LevelData level, float speed) {
  for (int index = 0; index < std::ssize(level.Words()); ++index) {
    if (level.SavedData().IsWordDiscovered(index)) continue;
    const game::RackTiles tiles = view_->rackLetters->TilesFor(level.Words()[index].word);
    // WriteWord takes the first tile without a check, so a word with no tiles must not reach it.
    if (tiles.empty()) continue;
    co_await WriteWord(tiles, speed);
    co_await Delay(TimeBetweenWords, Lifetime());
  }
}

Task<> AutoPlayController::WriteWord(game::RackTiles tiles, float speed) {
  input_->Post(PointerMoved{PointOf(*tiles.front())});
  co_await Delay(RestOnLetter / speed, Lifetime());
  input_->Post(PointerPressed{PointOf(*tiles.front())});
  for (std::size_t i = 1; i < tiles.size(); ++i) {
    co_await GoTo(PointOf(*tiles[i - 1]), PointOf(*tiles[i]), TimeBetweenLetters / speed);
    co_await Delay(RestOnLetter / speed, Lifetime());
  }
  input_->Post(PointerReleased{});
}

Task<> AutoPlayController::GoTo(Vec2 from, Vec2 to, Seconds duration) {
  const auto steps = static_cast<float>(duration / StepTime);
  // Both ends are posted: 0.5 seconds at speed 1 make 25 steps and so 26 moves, from 0/25 to 25/25
  // of the way.
  for (int step = 0; static_cast<float>(step) <= steps; ++step) {
    input_->Post(PointerMoved{from + (to - from) * (static_cast<float>(step) / steps)});
    co_await Delay(StepTime, Lifetime());
  }
}

Task<> AutoPlayController::WaitForNextLevel() {
  // Completes at a load that comes after this call; a level that is already there doesn't count.
  co_await Observable<Unit>(levelLoaded_).FirstAsync(Lifetime());
}

Vec2 AutoPlayController::PointOf(const game::RackLetterComponent& tile) const {
  return screen_->WorldToScreen(tile.Object().WorldCenter());
}

}  // namespace lorvane::debug
