// The game's one way to ads. Screens report opportunities; the policy behind this decides.
#pragma once

#include <optional>
#include <string>

#include "contracts/ads/rewarded_video.h"
#include "engine/core/observable.h"
#include "engine/core/reactive_property.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {

struct ShowRewardedResponse {
  contracts::RewardedInfo RewardedInfo;
  bool Completed = false;
  // Set when the video could not be shown; one closed early has no error.
  std::optional<std::string> Error;
};

class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void ShowPostHomeInterstitial() = 0;
  virtual void ShowPostGameInterstitial() = 0;
  virtual void ShowPlayDailyInterstitial() = 0;
  virtual void ShowPostDailyPuzzleInterstitial() = 0;

  virtual bool CanShowCoffeeBreakInterstitial(const data::UserData& user) = 0;
  virtual void ShowCoffeeBreakInterstitial() = 0;

  virtual void DiscardNextInterstitial() = 0;
  // For when the game itself sends the player to another application.
  virtual void DiscardNextResumeInterstitial() = 0;

  virtual ReadOnlyReactiveProperty<bool> RewardedReady() const = 0;
  // Screens do not call this: they push into IRewardedVideoRequestedStream.
  virtual Observable<ShowRewardedResponse> ShowRewarded(const std::string& placement,
                                                        const Reward& reward) = 0;
};

}  // namespace lorvane::contracts
