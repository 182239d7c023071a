/*
 * Chooses which reminders wait for the player while the game is away. Loading a level stores it
 * for a later hint; pausing or quitting clears what was pending and schedules afresh. Event
 * reminders come first, and only when none was scheduled may a chance roll send a come-back
 * message, which is a hint from the stored level or else a general text. All of them pass through
 * Schedule, which turns a group into single notifications for the controller.
 */
#include "engagement/reminders/local_notification_scheduler.h"

#include "contracts/level/level_streams.h"
#include "contracts/tournament/leaderboard_state.h"
#include "data/profile/user_data.h"
#include "engagement/reminders/mobile_notification_controller.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/host/app_lifecycle.h"
#include "engine/text/localization.h"
#include "hud/common_injectables.h"
#include "hud/events/event_manager_schedule.h"

namespace lorvane::engagement {
namespace {

constexpr int ShortestHint = 2;
// The chance is compared with a roll from 0 to 99: 30 lets the rolls 0 to 29 through, and 100 lets
// every roll through.
constexpr int Certain = 100;

}  // namespace

std::optional<DateTime> GetNextCollectionEventStartTime(const hud::EventsSchedule& schedule, DateTime now) {
  std::optional<DateTime> earliest;
  for (const contracts::EventData& event : schedule.DefaultSchedule) {
    if (event.Type != contracts::WordGameEventType::Collection) continue;
    // An event begun on the 6th gives the 13th when asked on the 8th; one that begins on the 10th
    // gives the 10th.
    const DateTime start = event.IsStarted(now) ? event.BeginDate + std::chrono::weeks(1) : event.BeginDate;
    if (!earliest || start < *earliest) earliest = start;
  }
  return earliest;
}

std::optional<std::string> HintWordOf(const data::LevelData& level) {
  std::vector<int> unfound;
  level.FillAvailableWords(unfound);
  // The check for an empty list also guards the call to front() below. A level with no word found
  // yet gives no hint.
  if (level.SavedData().DiscoveredWords().empty() || unfound.empty()) return std::nullopt;
  const data::PuzzleData::Word& word = level.Words()[static_cast<std::size_t>(unfound.front())];
  if (word.Length() < ShortestHint) return std::nullopt;
  return word.word;
}

void LocalNotificationScheduler::InitializeController() {
  common_->LevelDataLoadedStream->Subscribe([this](const data::LevelData& level) { level_ = level; })
      .AddTo(Disposable);
  // Only the change into pause counts, not the return from it. Running twice, on pause and then on
  // quit, leaves no duplicates because the old reminders are cancelled first.
  lifecycle_->Quitting()
      .Merge(lifecycle_->PauseChanged().WhereTrue().AsUnit())
      .Subscribe([this] { ReplaceReminders(); })
      .AddTo(Disposable);
}

void LocalNotificationScheduler::ReplaceReminders() {
  const std::optional<contracts::LeaderboardInfo> tournament = leaderboard_->Info().Value();
  // Leaves before anything is cancelled, so reminders already pending survive while the tournament
  // is unknown.
  if (!tournament) return;
  mobileNotificationController_->CancelAllScheduled();
  if (ScheduleEventMessages(*tournament)) return;

  // A chance of zero or less skips the roll altogether.
  const int chance = common_->Config().GetInt("notification_trigger_probability_percents");
  if (chance > 0 && random_->Range(0, Certain) < chance) ScheduleComeBackMessage();
}

// The two kinds are independent: either, both or neither may be scheduled, and the early return
// below still reports the tournament's result.
bool LocalNotificationScheduler::ScheduleEventMessages(const contracts::LeaderboardInfo& tournament) {
  const data::UserData& profile = *common_->UserData;
  const DateTime now = clock_->Now();
  bool scheduled = false;
  if (tournament.NextPeriodInfo && profile.LeaderboardNotificationsEnabled()) {
    // The time left until the next period is the base to which Schedule adds the delay of an
    // entry.
    Schedule(localNotificationData_->LeaderboardMessage, tournament.NextPeriodInfo->PeriodStartTime - now);
    scheduled = true;
  }

  const std::optional<hud::EventsSchedule> events = schedule_->Schedule().Value();
  if (!events || !profile.CollectionNotificationsEnabled()) return scheduled;
  const std::optional<DateTime> start = GetNextCollectionEventStartTime(*events, now);
  if (start) Schedule(localNotificationData_->CollectionMessage, *start - now);
  return scheduled || start;
}

void LocalNotificationScheduler::ScheduleComeBackMessage() {
  // No level loaded yet, or no fitting word in it, both end in the general message.
  if (const auto word = level_ ? HintWordOf(*level_) : std::nullopt) {
    Schedule(localNotificationData_->HintMessage, {}, *word);
  } else {
    Schedule(localNotificationData_->GeneralMessage);
  }
}

void LocalNotificationScheduler::Schedule(const LocalNotificationData::Group& group, TimeSpan from,
                                          const std::string& word) {
  // Every entry becomes a notification of its own, numbered by its place in the group, so
  // reordering the config moves the identifiers.
  for (int index = 0; const LocalNotificationData::Entry& entry : group.Data) {
    const LocalizedString text =
        entry.Texts.empty() ? LocalizedString() : entry.Texts[random_->Index(entry.Texts.size())];
    // Limits of 60 and 120 draw 60 to 119 minutes. With an event 3 hours off, a draw of 90 puts
    // the reminder 4 hours 30 minutes from now.
    const std::chrono::minutes delay(random_->Range(entry.MinDelayInMinutes, entry.MaxDelayInMinutes));
    mobileNotificationController_->Schedule({.Identifier = group.IdentifierAt(index++),
                                             .Title = localization_->Get(group.Title),
                                             .Text = localization_->Get(text.Named("Word", word)),
                                             .Delay = from + delay,
                                             .SmallIcon = group.SmallIcon});
  }
}

}  // namespace lorvane::engagement
