// The game's one way into the native services library. See docs/ads-and-analytics.md.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "native/bridge/native_events.h"

namespace lorvane::platform {
class INativeLibrary;
}

namespace lorvane::native {

class CallbackDispatcher;

// What the library is told of this installation.
struct Installation {
  std::string DataFolder;
  std::string AppVersion;
};

struct InitializeOptions {
  std::uint32_t SchemaVersion = 1;
  std::string AppId;
  std::string AdPressureProfileKey;
};

// A call that the library refuses is logged as a warning, and not tried again.
class CoreServices {
 public:
  CoreServices(std::shared_ptr<platform::INativeLibrary> library, Installation installation);
  ~CoreServices();

  // Does nothing while a start is running or has succeeded.
  void Initialize(const InitializeOptions& options);
  RuntimeState GetRuntimeState() const;
  const NativeEvents& Events() const { return events_; }

  ConsentStatus GetConsentStatus() const;
  // Whether the law asks for consent here, whatever the player has answered.
  bool IsConsentRequired() const;
  PrivacyOptionsStatus GetPrivacyOptionsStatus() const;
  bool IsPrivacyOptionsRequired() const {
    return GetPrivacyOptionsStatus() == PrivacyOptionsStatus::Required;
  }
  bool IsConsentFormApplicable() const { return IsConsentRequired() || IsPrivacyOptionsRequired(); }
  void ShowConsentForm(bool forceRefresh);

  bool IsAdAvailable(AdFormat format, const std::string& placement, bool reportIfMissed);
  void PreloadAd(AdFormat format);
  // Each ends in a closed event or in AdShowFailed.
  void ShowInterstitial(const std::string& placement);
  void ShowRewarded(const std::string& placement);
  void StartBanner(BannerPosition position);
  void StopBanner();
  bool ShowBanner(BannerPosition position);
  void HideBanner() { StopBanner(); }
  BannerPosition LastBannerPosition() const { return lastBannerPosition_; }
  void ShowMediationDebugger();

  // Tells the attribution service of a milestone.
  void SendCpaEvent(const std::string& attributionEvent, const std::string& analyticsEvent = {});
  // The counters of an older installation are handed over once. A negative one counts as 0.
  bool IsMigrationDone() const;
  void Migrate(std::int64_t gamesEnded, std::int64_t rewardedVideos, std::int64_t interstitialsShown,
               double adLifetimeValue);

 private:
  void FailShowIfRefused(platform::NativeStatus status, AdFormat format, const std::string& placement);

  std::shared_ptr<platform::INativeLibrary> library_;
  Installation installation_;
  std::atomic<RuntimeState> state_ = RuntimeState::Uninitialized;
  BannerPosition lastBannerPosition_ = BannerPosition::Bottom;
  NativeEvents events_;
  CompositeDisposable subscriptions_;
  std::unique_ptr<CallbackDispatcher> dispatcher_;
};

}  // namespace lorvane::native
