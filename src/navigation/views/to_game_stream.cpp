/*
 * Turns each request to enter the game into one signal for opening the board. The request is
 * paired with the latest loaded level, then waits until the shown background's address equals the
 * one the theme gives for that level, or until the timeout.
 */
#include "navigation/views/to_game_stream.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"

namespace lorvane::navigation {

using data::LevelKindEnum;

void ToGameStream::OnInjected() {
  SetObservable(
      requests_.DelayFrame(1)
          .WithLatestFrom(*levelLoaded_,
                          [this](Unit, const data::LevelData& level) { return BackgroundReady(level); })
          .Switch());
}

Observable<Unit> ToGameStream::BackgroundReady(const data::LevelData& level) const {
  const bool isDaily = level.LevelKind() == LevelKindEnum::DailyPuzzle;
  // Expert mode looks up its background by the player's highest unlocked expert level, read once
  // per request.
  const std::int64_t index = level.LevelKind() == LevelKindEnum::ExpertMode
                                 ? userData_->HighestUnlockedExpertLevel.Value()
                                 : level.OverallIndex();
  const auto isTheLevels = [=](const std::optional<presentation::GameBackgroundInfo>& background,
                               const presentation::BackgroundThemePtr& theme) {
    return background && theme && background->Address == theme->GetGameBackgroundAddress(isDaily, index);
  };
  // Take(1) ends the wait at whichever comes first, so the timer cannot signal a second time.
  return background_->CombineLatest(*theme_, isTheLevels)
      .Where([](bool ready) { return ready; })
      .AsUnit()
      .Merge(Timer(BackgroundTimeout))
      .Take(1);
}

}  // namespace lorvane::navigation
