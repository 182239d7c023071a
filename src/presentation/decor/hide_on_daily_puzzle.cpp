/*
 * Sets the components on or off anew with each level that the stream announces.
 */
#include "presentation/decor/hide_on_daily_puzzle.h"

#include "contracts/level/level_streams.h"

namespace lorvane::presentation {

void HideOnDailyPuzzle::OnInjected() {
  levelLoaded_
      ->Subscribe([this](const data::LevelData& level) {
        // Any other kind switches them on, even one that was off before.
        const bool enabled = level.LevelKind() != data::LevelKindEnum::DailyPuzzle;
        for (const Ref<Component>& component : toDisable_) component->SetEnabled(enabled);
      })
      .AddTo(Disposable);
}

}  // namespace lorvane::presentation
