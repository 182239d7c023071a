/*
 * Binds the engagement features into one container by calling each feature's own installer, so
 * that a scene needs a single call. A new feature needs its include and a line in the list below,
 * or this function leaves it unbound.
 */
#include "engagement/engagement_installer.h"

#include "engagement/rating/rate_application_popup.h"
#include "engagement/reminders/notification_installer.h"
#include "engagement/settings/settings_installer.h"
#include "engagement/sharing/native_share_controller.h"
#include "engagement/sign_in/ask_auth_popup.h"
#include "engagement/sign_in/auth_gift_popup.h"
#include "engagement/update_reward/update_reward_controller.h"
#include "engagement/updates/update_needed_popup.h"
#include "engagement/welcome_back/welcome_back_controller.h"

namespace lorvane::engagement {

void EngagementInstaller(Container& container) {
  WelcomeBackInstaller(container);
  UpdateRewardInstaller(container);
  UpdateNeededInstaller(container);
  RateApplicationInstaller(container);
  NativeShareInstaller(container);
  NotificationInstaller(container);
  SettingsInstaller(container);
  AskAuthPopupInstaller(container);
  AuthGiftPopupInstaller(container);
}

}  // namespace lorvane::engagement
