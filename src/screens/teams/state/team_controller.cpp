/*
 * Keeps one record of the player's team and league, and works out from each write when to refresh
 * next. Reasons to refresh pass through RefreshData, which ignores them, writes a state at once,
 * or cancels the running load and starts another. The loaded record goes through SetInfo, which
 * replaces the timer, and the timer calls RefreshData again. A load and the wait for home share
 * refreshing_, so CancelRefresh must run before either starts.
 */
#include "screens/teams/state/team_controller.h"

#include <algorithm>

#include "contracts/level/level_streams.h"
#include "contracts/navigation/active_view.h"
#include "contracts/tournament/screen_signals.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/binding.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "screens/shared/retry_delay.h"
#include "screens/teams/state/team_score_keeper.h"
#include "screens/teams/state/team_state_loader.h"

namespace lorvane::screens {
namespace {

using Reason = TeamController::RefreshReason;

constexpr Seconds ResultPollPeriod{2};
// Frame time stands still while the machine sleeps, so a date is awaited by watching the wall clock.
constexpr Seconds ClockWatchPeriod{1};

Reason ReasonFor(contracts::ServiceUpdateReason report) {
  switch (report) {
    case contracts::ServiceUpdateReason::ServiceError: return Reason::ServiceError;
    case contracts::ServiceUpdateReason::ServerMaintenance: return Reason::ServerMaintenance;
    case contracts::ServiceUpdateReason::NotInTeam: return Reason::TeamQuit;
  }
  throw std::out_of_range("reason");
}

// Never inside the write that asks for it, even when it is overdue.
Observable<Reason> RaiseAfter(Seconds delay, Reason reason) {
  // A timer that fired at once would call RefreshData while SetInfo was still storing the
  // subscription, before the new record was written.
  return (delay > Seconds::zero() ? Timer(delay) : TimerFrame(1)).Select([reason] { return reason; });
}

}  // namespace

ReadOnlyReactiveProperty<std::optional<TeamLeagueScoreInfo>> TeamController::Score() const {
  return score_->Score();
}

void TeamController::InitializeController() {
  UnlockAtLevel();
  Tasks.Forget(teamService_->SetMemberLevelAsync(userData_->HighestUnlockedLevel(), Lifetime()));
  RefreshData(Reason::Init);
  ListenForReasons();
  // SetInfo replaces timer_ at each write, so this drops whichever one is current at the end.
  Disposable.Add(Subscription([this] { timer_ = {}; }));
}

void TeamController::UnlockAtLevel() {
  // Switch lets a new config replace the old threshold. With a threshold of 20, level 19 changes
  // nothing and level 20 unlocks. A later, higher threshold does not lock teams again, since only
  // true is written.
  remoteConfig_
      ->Select([this](const RemoteConfigPtr& config) {
        return userData_->HighestUnlockedMainLevel.Where(
            [first = config->GetLong(FirstLevelForTeamEvent)](std::int64_t level) { return level >= first; });
      })
      .Switch()
      .Subscribe([this] { userData_->TeamUnlocked.SetValue(true); })
      .AddTo(Disposable);
}

void TeamController::ListenForReasons() {
  // Nothing subscribes to this but firstScore, so sending the later points also depends on
  // firstScore staying in the merged stream below.
  const auto scored = levelCompleted_
                          ->Where([this](const data::EndOfGameData& completed) {
                            return completed.LevelData.IsHighestUnlockedMainLevel() &&
                                   userData_->TeamUnlocked.Value() && info_.HasValue();
                          })
                          .Select([this] { return ToObservable(score_->IncrementScore(Lifetime()), Tasks); })
                          .Switch();
  // The state is read once the increase has ended, so the refresh it causes asks after the point
  // was sent.
  const auto firstScore =
      scored.Where([this] { return LeagueState() == TeamLeaderboardState::ActiveButNotRegistered; });
  // A value that is already true is skipped, as the Init refresh covers it. Only false followed by
  // true raises the reason, and only once.
  const auto unlocked =
      userData_->TeamUnlocked.SkipWhile([](bool isUnlocked) { return isUnlocked; }).WhereTrue().Take(1);

  serviceUpdates_->Select(&ReasonFor)
      .Merge(firstScore.Select([] { return Reason::FirstScore; }))
      .Merge(unlocked.Select([] { return Reason::TeamUnlocked; }))
      .Subscribe([this](Reason reason) { RefreshData(reason); })
      .AddTo(Disposable);
}

void TeamController::JoinTeam(const backend::TeamBasicInfo& team) {
  // The new record's league is empty, so a displayed result no longer holds back the refresh on
  // the next line.
  SetInfo(TeamInfo::InTeam(team, false));
  RefreshData(Reason::TeamJoined);
}

void TeamController::CreateTeam(const backend::TeamFullInfo& team) {
  SetInfo(TeamInfo::InTeam(team, true));
  RefreshData(Reason::TeamJoined);
}

void TeamController::QuitTeam() {
  SetInfo(TeamInfo::Of(TeamState::Online));
  RefreshData(Reason::TeamQuit);
}

void TeamController::FakeRefresh(const backend::TeamFullInfo& team, bool isLeader, TeamLeagueInfo league) {
  // Writing also sets the timer anew from the league passed in. An empty league would leave no
  // timer, and the end of the period would go unnoticed.
  SetInfo(TeamInfo::InTeam(team, isLeader, std::move(league)));
}

Task<backend::ServiceResult<void, backend::KickTeamMemberError>> TeamController::ExcludeMemberAsync(
    std::string userId, CancellationToken token) {
  auto result = co_await teamService_->KickTeamMemberAsync(std::move(userId), token);
  token.ThrowIfCancellationRequested();
  co_return result;
}

void TeamController::RefreshData(Reason reason) {
  // The order of these checks matters: locked teams win over every reason, and a displayed result
  // then keeps even service errors from replacing it.
  if (!userData_->TeamUnlocked.Value()) return SetInfo(TeamInfo::Of(TeamState::None));
  if (LeagueState() == TeamLeaderboardState::ResultDisplayed && reason != Reason::PostResult &&
      reason != Reason::Debug)
    return;
  // A running refresh goes on after these two, and its answer will replace them.
  if (reason == Reason::ServerMaintenance) return SetInfo(TeamInfo::Of(TeamState::ServerMaintenance));
  if (reason == Reason::ServiceError) return SetInfo(TeamInfo::Of(TeamState::ServiceError));

  CancelRefresh();
  if (reason == Reason::ResultDisplayed) return LeaveResultBehind();
  // Written before the load starts, so the view shows the wait at once and the ended period's date
  // is gone.
  if (reason == Reason::CurrentPeriodTimeout) SetLeagueState(TeamLeaderboardState::WaitForResult);
  Tasks.Forget(RefreshTeamState());
}

void TeamController::SetInfo(TeamInfo info) {
  // The timer comes first because info is moved from below, and because a listener may write again
  // during the notification: its newer timer must not be overwritten by this one.
  timer_ = TimerFor(info).Subscribe([this](Reason reason) { RefreshData(reason); });
  info_.SetValueAndForceNotify(std::move(info));
}

void TeamController::SetLeagueState(TeamLeaderboardState state) {
  TeamInfo info = info_.Value();
  info.LeagueInfo = info.LeagueInfo.ChangeState(state);
  SetInfo(std::move(info));
}

Observable<Reason> TeamController::RaiseAt(DateTime due, Reason reason) const {
  // The one-frame timer catches a date already past, and the interval the rest. With checks each
  // second, a date 2.5 seconds away is noticed at about 3.
  return TimerFrame(1)
      .Merge(Interval(ClockWatchPeriod, TimeKind::Unscaled))
      .Where([this, due] { return clock_->UtcNow() >= due; })
      .Take(1)
      .Select([reason] { return reason; });
}

Observable<Reason> TeamController::TimerFor(const TeamInfo& info) {
  const TeamLeagueInfo& league = info.LeagueInfo;
  if (league.NextPeriodStartDateTime) return RaiseAt(*league.NextPeriodStartDateTime, Reason::Retry);
  // Counts as it reads, so call this once per write: the first error waits RetryDelay(1), the next
  // RetryDelay(2), until a record that passes both checks resets the count.
  if (info.IsError()) return RaiseAfter(RetryDelay(++retryAttempts_), Reason::Retry);

  retryAttempts_ = 0;
  if (league.State == TeamLeaderboardState::WaitForResult)
    return Interval(ResultPollPeriod).Where([this] { return !refreshing_; }).Select([] {
      return Reason::LoadResult;
    });
  if (league.CurrentPeriodEndPeriodDateTime)
    return RaiseAt(*league.CurrentPeriodEndPeriodDateTime, Reason::CurrentPeriodTimeout);
  return Observable<Reason>::Never();
}

void TeamController::CancelRefresh() {
  // Emptied before the cancel, so code that resumes inside Cancel finds no refresh running.
  if (const auto running = std::exchange(refreshing_, std::nullopt)) running->Cancel();
}

Task<> TeamController::RefreshTeamState() {
  const CancellationToken token = refreshing_.emplace(CancellationSource::Linked(Lifetime())).Token();
  TeamInfo info = co_await loader_->Load(token);
  // Relies on Load throwing when cancelled, for refreshing_ may then belong to the next load. It
  // is reset before the write, because a listener may start a new refresh from there.
  refreshing_.reset();
  SetInfo(std::move(info));
}

// The league view goes on showing the result, so the next period is not asked for until the player is home.
void TeamController::LeaveResultBehind() {
  if (LeagueState() != TeamLeaderboardState::HasResult) {
    return log::Error(
        "Set RefreshReason.ResultClaimed when not in TeamLeaderboardState.ResultReceived, actual is {}, skip "
        "refresh",
        static_cast<int>(LeagueState()));
  }
  // Set before the wait begins: this state makes RefreshData turn away other reasons, which would
  // cancel the wait.
  SetLeagueState(TeamLeaderboardState::ResultDisplayed);
  Tasks.Forget(WaitForHome());
}

Task<> TeamController::WaitForHome() {
  const CancellationToken token = refreshing_.emplace(CancellationSource::Linked(Lifetime())).Token();
  co_await activeView_
      ->Where([](contracts::ViewEntityId view) { return view == contracts::ViewEntityId::Home; })
      .FirstAsync(token);
  // refreshing_ still holds this wait's source. RefreshData cancels and replaces it, which no
  // longer matters here as the wait is over.
  RefreshData(Reason::PostResult);
}

void TeamControllerInstaller(Container& container) {
  container.Bind<TeamScoreKeeper>();
  container.Bind<TeamStateLoader>();
  BindController<TeamController>(container);
}

}  // namespace lorvane::screens
