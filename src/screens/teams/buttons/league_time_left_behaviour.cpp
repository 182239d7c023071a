/*
 * Turns each new team info into a fresh one-second countdown to its period's end, dropping the
 * countdown before it, and hides the object when there is no end or it has passed.
 */
#include "screens/teams/buttons/league_time_left_behaviour.h"

#include "engine/core/clock.h"
#include "engine/text/localized_label.h"
#include "hud/events/event_timer_text.h"
#include "screens/teams/state/team_controller.h"

namespace lorvane::screens {

void LeagueTimeLeftBehaviour::OnInjected() {
  teams_->Info()
      .Select([this](const TeamInfo& info) {
        const auto end = info.LeagueInfo.CurrentPeriodEndPeriodDateTime;
        // The extra first tick fills the label at once. Without it the old text would stand for a
        // second.
        if (end) return Interval(Seconds{1}).StartWith({}).Select([end] { return *end; });
        Object().SetActive(false);
        return Observable<DateTime>::Never();
      })
      .Switch()
      .Subscribe([this](DateTime end) { ShowTimeTo(end); })
      .AddTo(Disposable);
}

void LeagueTimeLeftBehaviour::ShowTimeTo(DateTime end) const {
  const Seconds left = end - clock_->UtcNow();
  ShowText(*text_, hud::WordGameEventTimerLocalizationData().LocalizeTimer(left));
  if (left <= Seconds::zero()) Object().SetActive(false);
}

}  // namespace lorvane::screens
