/*
 * Turns presses on the two entry buttons into the screen or popup that fits the tournament's
 * state, and offers the announcement for an event whose id is not yet stored as seen. A press
 * first waits, with navigation blocked, until the state is known or the time limit runs out; Enter
 * then picks the outcome from the current state. CheckLeaderboardEvent stands apart from this path
 * and runs when its caller asks.
 */
#include "screens/tournament/leaderboard_entry_points.h"

#include "contracts/events/actual_event.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "screens/shared/service_trouble.h"
#include "screens/tournament/home/leaderboard_button.h"
#include "screens/tournament/popups/explanation_popups.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "screens/tournament/view/leaderboard_view_entity.h"

namespace lorvane::screens {
namespace {

constexpr Seconds LongestWaitForState{4};

}  // namespace

void LeaderboardEntryPoints::InitializeController() {
  // The filter covers the header's clicks alone, because it comes before the merge; presses of the
  // home button pass whatever the state.
  common_->HeaderExposer->EventWalletButton->OnClickAsObservable()
      .Where([this] { return leaderboard_->IsInLeaderboardEvent(); })
      .Merge(button_->Presses())
      .Select([this] {
        // A new press replaces a wait still running, so quick repeated presses enter once.
        return Observable<Unit>::FromTask([this](CancellationToken token) { return WaitForState(token); });
      })
      .Switch()
      .Subscribe([this] {
        // A press that comes before the remote configuration is dropped.
        if (common_->HasConfig()) Enter(leaderboard_->CurrentInfo());
      })
      .AddTo(Disposable);
}

std::optional<Observable<bool>> LeaderboardEntryPoints::CheckLeaderboardEvent() {
  if (!leaderboard_->IsInLeaderboardEvent()) return std::nullopt;
  const std::string id = events_->ActualEvent().Value()->Id;
  if (id == common_->UserData->LastSeenLeaderboardEvent()) return std::nullopt;
  // The id is stored when the popup answers, not when it opens, and is copied because the current
  // event may change meanwhile.
  return eventPopup_->DisplayPopup().Do([this, id] { common_->UserData->SetLastSeenLeaderboardEvent(id); });
}

Task<> LeaderboardEntryPoints::WaitForState(CancellationToken token) {
  const auto known =
      leaderboard_->Info().Where([](const std::optional<LeaderboardInfo>& info) { return info.has_value(); });
  common_->NavigationBlockedStream->BlockNavigation(true);
  // Running out of time is no failure: the press goes on with whatever CurrentInfo then gives.
  co_await WhenAny(known.FirstAsync(token), Delay(LongestWaitForState, token));
  common_->NavigationBlockedStream->BlockNavigation(false);
}

void LeaderboardEntryPoints::Enter(const LeaderboardInfo& info) {
  using enum LeaderboardState;
  button_->CloseCountdown();
  switch (info.State) {
    case Unknown:
    case ServiceError:
    case InnerError:
    case ServerMaintenance: trouble_->Report(ServiceFailure{MessageOf(info)}); break;
    case None:
      // A start that has already passed opens no bubble.
      if (const auto& next = info.NextPeriodInfo; next && next->PeriodStartTime >= clock_->Now())
        button_->OpenCountdown(next->PeriodStartTime);
      break;
    case InGroup:
    case HasResult: view_->TryToGoTo(info); break;
    case NotInGroup: eventPopup_->Display(); break;
    case WaitForResult: break;
    case NotInEvent:
    case ResultDisplayed: log::Error("Try to open leaderboard when bad state {}", ToString(info)); break;
  }
}

}  // namespace lorvane::screens
