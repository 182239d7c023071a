// What the desktop shows where a phone would show ads, the consent form, the store's sheet and the
// achievements, over every scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/seconds.h"
#include "engine/core/subscription.h"
#include "platform/native/native_codes.h"

namespace lorvane::inline engine {
class Pictures;
class Stage;
}  // namespace lorvane::inline engine

namespace lorvane::desktop {

struct ListedAchievement;

// Each shows until its subscription ends, which the handlers may bring about.
class Placeholders {
 public:
  Placeholders(Stage& stage, Pictures& pictures) : stage_(stage), pictures_(pictures) {}

  // Counts down, and can be closed at any time. `onEnd` hears whether it ran to its end.
  Subscription ShowAd(platform::AdFormat format, const std::string& placement, Seconds length,
                      Callback<void(bool)> onEnd);
  // Takes its strip out of the screen's safe area, so that it covers no control.
  Subscription ShowBanner(platform::BannerPosition position, Action onClick);
  Subscription ShowConsentForm(Callback<void(bool)> onAnswer, Action onDismiss);
  // `onAnswer` hears whether the player buys.
  Subscription ShowPurchaseSheet(const std::string& product, const std::string& price,
                                 Callback<void(bool)> onAnswer);
  Subscription ShowAchievements(const std::vector<ListedAchievement>& achievements, const Action& onClose);

 private:
  Stage& stage_;
  Pictures& pictures_;
};

}  // namespace lorvane::desktop
