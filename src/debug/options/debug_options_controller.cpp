/*
 * Builds the one option list out of the bound groups, and starts events, bonuses and chest popups
 * on demand. The list is filled once, at initialization, and is handed out read-only after that.
 * The cloud token is fetched in the background and read separately.
 */
#include "debug/options/debug_options_controller.h"

#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "hud/events/event_manager_schedule.h"
#include "hud/events/word_game_event_user_data.h"
#include "modes/daily_bonus/daily_bonus_popup.h"
#include "platform/cloud/cloud_suite.h"
#include "platform/cloud/push_messaging.h"
#include "screens/tournament/popups/unlock_chest_popup.h"

namespace lorvane::debug {

void DebugOptionsController::InitializeController() {
  // The groups share one list, so their order here is the order of the categories in it.
  for (IOptionGroup* group : groups_.Get()) group->Declare(options_);
  // Not awaited, so initialization goes on while the token is still empty.
  Tasks.Forget(FetchPushMessagingToken());
}

Task<> DebugOptionsController::FetchPushMessagingToken() {
  try {
    pushMessagingToken_ = co_await pushMessaging_->GetTokenAsync();
  } catch (const platform::CloudError&) {
    // A device with no token is no fault of the game's.
  }
}

void DebugOptionsController::StartEvent(contracts::WordGameEventType type,
                                        contracts::WordGameEventTheme theme, bool forceCreation) {
  // A leaderboard event lasts 3 days, which is 259200 seconds, and the others 1 day, which is
  // 86400.
  const Seconds duration = std::chrono::days(type == contracts::WordGameEventType::Leaderboard ? 3 : 1);
  const contracts::EventData event{.Id = random_->NewGuid(),
                                   .Theme = theme,
                                   .Type = type,
                                   .BeginDate = clock_->Now(),
                                   .DurationInSecs = static_cast<int>(duration.count())};
  // Set back to 1970 before the event is scheduled and registered, so that neither step meets the
  // date of an earlier registration.
  if (forceCreation) profile_->SetLastRegisteredEventDate(DateTime::UnixEpoch());
  schedule_->AddParticularEvent(event);
  if (forceCreation) registration_->RegisterEvent(event);
}

void DebugOptionsController::StopEvent() { registration_->ClearRegisterEvent(); }

void DebugOptionsController::ShowDailyBonusPopup(modes::DailyBonusType type) {
  dailyBonus_->ShowDebugPopup(type);
}

void DebugOptionsController::ShowAvatarUnlocked(std::vector<collections::AvatarReward> rewards,
                                                int chestLevel) {
  // The outer braces make the list and the inner ones its single chest, which selects the overload
  // below.
  ShowAvatarUnlocked({{.Rewards = std::move(rewards), .Level = chestLevel}});
}

void DebugOptionsController::ShowAvatarUnlocked(std::vector<screens::OpenedChest> chests) {
  // The subscription is kept in Disposable, which ties it to this controller.
  chests_->DisplayPopup(std::move(chests)).Subscribe().AddTo(Disposable);
}

}  // namespace lorvane::debug
