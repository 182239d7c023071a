/*
 * Keeps the state of the tournament and the player's position up to date and publishes both.
 * Signals from the profile, the score, the event, the retry timer and the services all lead to
 * RefreshData, which publishes a state directly, waits for the home screen or loads from the
 * server. Server refreshes and waits share one cancellation source, so a newer one replaces the
 * older. Gained incentives take a shorter path that reloads only the position.
 */
#include "screens/tournament/state/leaderboard_controller.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/token_helper.h"
#include "hud/common_injectables.h"
#include "hud/events/word_game_event_manager.h"
#include "navigation/views/i_navigation_manager.h"
#include "screens/tournament/state/leaderboard_loader.h"
#include "screens/tournament/state/leaderboard_score_controller.h"

namespace lorvane::screens {
namespace {

using contracts::WordGameEventType;

constexpr Seconds ResultPollDelay{2};

bool IsHome(const navigation::ViewState& view) { return view.CurrentId() == contracts::ViewEntityId::Home; }

}  // namespace

bool LeaderBoardController::IsInLeaderboardEvent() const {
  return eventManager_->ActualEventType() == WordGameEventType::Leaderboard;
}

void LeaderBoardController::InitializeController() {
  TurnOnNotificationsWhenAsked();
  ListenForReasons();
  FollowLastIncentive();
}

void LeaderBoardController::TurnOnNotificationsWhenAsked() {
  data::UserData& profile = *common_->UserData;
  profile.LeaderboardNotificationsEnableRequired
      .Subscribe([&profile](bool required) {
        if (!required) return;
        profile.SetLeaderboardNotificationsEnabled(true);
        // Clears the request so that the next one is a change again. The nested notification
        // carries false and stops at the check above.
        profile.LeaderboardNotificationsEnableRequired.SetValue(false);
      })
      .AddTo(Disposable);
}

void LeaderBoardController::RefreshOn(const Observable<Unit>& signals, RefreshReason reason) {
  signals.Subscribe([this, reason] { RefreshData(reason); }).AddTo(Disposable);
}

void LeaderBoardController::ListenForReasons() {
  // Leading true values are skipped, so a player who had already unlocked the leaderboard causes
  // no refresh here. The values false, true cause one, and Take(1) ends it there.
  const auto unlocked =
      common_->UserData->LeaderboardUnlocked.SkipWhile([](bool value) { return value; }).WhereTrue();
  RefreshOn(unlocked.Take(1).AsUnit(), RefreshReason::LeaderboardUnlocked);
  RefreshOn(SynchronizedScores().Where([this] { return IsIn(LeaderboardState::NotInGroup); }),
            RefreshReason::FirstScore);

  // The first of these starts the first refresh. The event that a refresh has just joined is no news.
  const auto eventUpdates = eventManager_->ActualEvent().DelayFrame(1).Where(
      [this](const std::optional<contracts::EventData>& event) {
        // The one-frame delay gives LoadAndPublish time to publish NotInGroup before this test
        // reads the state. Without the filter, joining the event would set off another refresh.
        return !(event && event->Type == WordGameEventType::Leaderboard && event->IsActive(clock_->Now()) &&
                 IsIn(LeaderboardState::NotInGroup));
      });
  RefreshOn(eventUpdates.AsUnit(), RefreshReason::EventUpdate);

  const auto ended = eventManager_->TimeLeft().Where([](const hud::TimeLeftData& left) {
    return left.Type == WordGameEventType::Leaderboard && left.TimeSpan <= 0s;
  });
  RefreshOn(ended.AsUnit(), RefreshReason::EventEnded);

  // Each published info yields a new timer, or a silent stream when no retry is due. Switch drops
  // the previous timer, so a retry planned for an older state cannot fire.
  const auto retryTimers = info_.Select([this](const std::optional<LeaderboardInfo>& info) {
    const auto delay = info ? retries_.DelayAfter(*info, clock_->Now()) : std::nullopt;
    return delay ? Timer(*delay) : Observable<Unit>::Never();
  });
  RefreshOn(retryTimers.Switch(), RefreshReason::Retry);

  serviceUpdates_
      ->Subscribe([this](contracts::ServiceUpdateReason update) {
        RefreshData(GetRefreshReasonFromServiceUpdateReason(update));
      })
      .AddTo(Disposable);
}

void LeaderBoardController::FollowLastIncentive() {
  // The condition is tested when an incentive is gained, not when the score arrives. From then on
  // each synchronised score reloads the position, until the next gain replaces the stream.
  lastLevelIncentiveGained_
      ->Where([this] { return IsInLeaderboardEvent() && !IsIn(LeaderboardState::WaitForResult); })
      .Select([this] { return SynchronizedScores(); })
      .Switch()
      .Subscribe([this] { RefreshPosition(); })
      .AddTo(Disposable);
}

Observable<Unit> LeaderBoardController::SynchronizedScores() const {
  return score_->Score().Where(&LeaderboardScore::IsSync).AsUnit();
}

bool LeaderBoardController::IsAtHome() const { return IsHome(common_->NavigationManager->Value()); }

// The checks run from cheapest to most costly, and their order matters: a locked leaderboard is
// None whatever the reason, and a dropped reason must not reach the token reset, where it would
// cancel work in progress.
void LeaderBoardController::RefreshData(RefreshReason reason) {
  if (!common_->UserData->LeaderboardUnlocked.Value()) return SetInfo({.State = LeaderboardState::None});
  if (IsDropped(reason, CurrentInfo().State)) return;
  // The two service failures need no request. AfterFailure derives the new info from the current
  // one.
  if (reason == RefreshReason::ServerMaintenance)
    return SetInfo(AfterFailure(CurrentInfo(), LeaderboardState::ServerMaintenance));
  if (reason == RefreshReason::ServiceError)
    return SetInfo(AfterFailure(CurrentInfo(), LeaderboardState::ServiceError));

  // Cancels the previous refresh, or the wait it had begun, so that only the newest can publish.
  const CancellationToken token = ResetTokenSourceAsLinked(refreshing_, Lifetime());
  if (reason == RefreshReason::ResultDisplayed) return AcknowledgeResult(token);
  if (reason == RefreshReason::EventEnded) return WaitForResult(token);
  Tasks.Forget(RefreshLeaderboardState(token));
}

// Notifies even when the info is equal to the last one. Two identical failures in a row must still
// restart the retry timer in ListenForReasons.
void LeaderBoardController::SetInfo(LeaderboardInfo info) { info_.SetValueAndForceNotify(std::move(info)); }

void LeaderBoardController::AcknowledgeResult(CancellationToken token) {
  // Only a result that is on offer can be acknowledged; otherwise the state stays as it is.
  if (!IsIn(LeaderboardState::HasResult)) {
    return log::Error(
        "Set RefreshReason.ResultDisplayed when not in LeaderboardState.HasResult, actual is {}, skip "
        "refresh",
        backend::EnumText(CurrentInfo().State));
  }
  SetInfo(WithState(CurrentInfo(), LeaderboardState::ResultDisplayed));
  Tasks.Forget(WaitForHome(RefreshReason::PostResult, 0s, token));
}

// Publishes a fresh info that holds nothing but the state, then asks again after ResultPollDelay,
// once the player is home. If the group is still being computed, LoadAndPublish comes back here,
// which makes this a polling loop with at least 2 seconds between requests.
void LeaderBoardController::WaitForResult(CancellationToken token) {
  SetInfo({.State = LeaderboardState::WaitForResult});
  Tasks.Forget(WaitForHome(RefreshReason::LoadResult, ResultPollDelay, token));
}

Task<> LeaderBoardController::WaitForHome(RefreshReason reason, Seconds delay, CancellationToken token) {
  if (delay > 0s) co_await Delay(delay, token);
  co_await common_->NavigationManager->Where(&IsHome).FirstAsync(token);
  // Has to stay the last step: RefreshData resets the source of the very token this task runs on.
  RefreshData(reason);
}

Task<> LeaderBoardController::RefreshLeaderboardState(CancellationToken token) {
  // Stays InnerError for an exception of an unforeseen type. A LeaderboardLoadFailure replaces it
  // with its own state.
  LeaderboardInfo failed{.State = LeaderboardState::InnerError};
  try {
    co_return co_await LoadAndPublish(token);
  } catch (const OperationCanceled&) {
    // A cancelled refresh publishes nothing, since a newer one or the end of the controller has
    // taken over.
    co_return;
  } catch (const LeaderboardLoadFailure& failure) {
    failed.State = failure.State;
    // The flag is kept for ServiceError alone and is false with any other state.
    failed.ServerOutOfReach = failure.ServerOutOfReach && failure.State == LeaderboardState::ServiceError;
  } catch (...) {
    log::Exception(std::current_exception());
  }
  // Cleared before the info goes out, so that whoever reacts to the failure finds no old rank.
  position_.SetValue(std::nullopt);
  SetInfo(failed);
}

Task<> LeaderBoardController::LoadAndPublish(CancellationToken token) {
  const backend::GetUserStatusResponse status = co_await loader_->LoadStatus(token);
  // Checked before LoadInfo, so nothing more is requested while the group is being computed.
  if (HasFlags(status.UserStatus, backend::UserStatus::GroupIsComputing)) co_return WaitForResult(token);

  const LeaderboardInfo info = JoinEventIfAtHome(co_await loader_->LoadInfo(status, token));
  const auto position = co_await PositionIn(info, token);
  // PositionIn can return without contacting the server, so the token is checked once more before
  // anything is published.
  token.ThrowIfCancellationRequested();
  // The position is set before the info, so subscribers to the info already find the rank that
  // belongs to it.
  position_.SetValue(position);
  SetInfo(info);
  // Comes after SetInfo because the FirstScore filter reads the current state when a score is
  // synchronised.
  score_->Synchronize(status.Score);
}

// The event can only begin once its period is known, and never in the middle of a level.
LeaderboardInfo LeaderBoardController::JoinEventIfAtHome(LeaderboardInfo info) {
  if (info.State != LeaderboardState::NotInEvent || !IsAtHome()) return info;
  SetInfo(info);
  eventManager_->Refresh();
  // The state moves on only if the event manager has really made the leaderboard its current
  // event. Otherwise it stays NotInEvent.
  if (IsInLeaderboardEvent()) info.State = LeaderboardState::NotInGroup;
  return info;
}

Task<std::optional<LeaderboardPosition>> LeaderBoardController::PositionIn(LeaderboardInfo info,
                                                                           CancellationToken token) {
  // A result carries its own final position, so no request is needed. Without one, only a player
  // in a group has a position to load.
  if (info.ResultInfo)
    co_return LeaderboardPosition{.Position = info.ResultInfo->UserPosition, .IsResult = true};
  if (info.State != LeaderboardState::InGroup) co_return std::nullopt;
  co_return co_await loader_->LoadPosition(token);
}

void LeaderBoardController::RefreshPosition() {
  if (!common_->UserData->LeaderboardUnlocked.Value()) return position_.SetValue(std::nullopt);
  Tasks.Forget(ReloadPosition(ResetTokenSourceAsLinked(refreshingPosition_, Lifetime())));
}

Task<> LeaderBoardController::ReloadPosition(CancellationToken token) {
  const auto position = co_await loader_->LoadPosition(token);
  position_.SetValue(position);
  // The error returns through this controller's own subscription to serviceUpdates_ and ends in
  // RefreshData.
  if (!position) serviceUpdates_->OnNext(contracts::ServiceUpdateReason::ServiceError);
}

void LeaderBoardController::FakeRefreshPosition(int rank) {
  position_.SetValueAndForceNotify(LeaderboardPosition{.Position = rank});
}

}  // namespace lorvane::screens
