/*
 * Sends the player's identity and standing to the event logger whenever a start-up completes, and
 * a login whenever a sign-in is heard. Initialization only subscribes. The start-up handler then
 * reads the user data that came with the event, sets the properties one by one, and finishes with
 * the A/B test.
 */
#include "native/analytics/startup_analytics_controller.h"

#include "contracts/session/auth_signed_in_stream.h"
#include "contracts/session/user_streams.h"
#include "data/profile/user_data.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "native/analytics/analytics_helper.h"
#include "native/experiments/experiment.h"
#include "platform/app_store.h"

namespace lorvane::native {

void StartupVantorAnalyticsController::InitializeController() {
  startupCompleted_
      ->Subscribe([this](const contracts::StartupCompletedData& startup) { StartupCompleted(startup); })
      .AddTo(Disposable);
  signedIn_->Subscribe([this](const platform::CloudUser& user) { logger_->Login(user.SignInProviderId()); })
      .AddTo(Disposable);
}

void StartupVantorAnalyticsController::StartupCompleted(const contracts::StartupCompletedData& startup) {
  const data::UserData& user = *startup.UserData;
  logger_->SetUserId(user.UserId());
  logger_->SetGameLanguage(localization_->SelectedLocale());
  logger_->SetCustomUserProperty({"installer_pkg_name", InstallerName()});
  // A start-up may come without a cloud user, in which case the login service is left untouched.
  if (startup.CloudUser) logger_->SetLoginService(startup.CloudUser->SignInProviderId());
  logger_->SetStopPub(StopPubTypeOf(user.ADRemovalPurchaseMode()));
  logger_->SetDifficultyMax(static_cast<int>(user.HighestUnlockedMainLevel.Value()));
  // VantorAnalyticsController writes the same property when the coins change, so both must keep
  // using the shared name and a 64-bit count.
  logger_->SetCustomUserProperty({PurchasedCoinsProperty, user.TotalPurchasedCoins()});
  logger_->SetStockCoins(static_cast<int>(user.AccountBalance()));
  // Last, because an assignment needs the user id and the language.
  log::Guard(Tag(), [&] { TriggerPendingAssignment(user.ExpertModeUnlocked()); });
}

// The name is replaced only if the store answers. When the store throws, "error" remains and is
// sent, so the properties that follow are still set.
std::string StartupVantorAnalyticsController::InstallerName() const {
  std::string name = "error";
  log::Guard(Tag(), [&] { name = appStore_->InstallerName(); });
  return name;
}

// Acts only while the experiment waits for a manual assignment, so a player with any other variant
// is left alone at later start-ups. Whether expert mode is unlocked decides which of the two tests
// is triggered.
void StartupVantorAnalyticsController::TriggerPendingAssignment(bool expert) {
  if (!experiment_->IsVariant(AbTestVariant::WaitingForManualAssignment)) return;
  experiment_->TriggerAssignment(expert ? AbTestId::GT_580 : AbTestId::GT_580_NoExpert);
}

}  // namespace lorvane::native
