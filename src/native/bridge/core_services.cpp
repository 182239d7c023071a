/*
 * Wraps the native library for the rest of the game: starting it, consent, ads, banners,
 * attribution events and the migration of old counters. Starting creates the dispatcher, through
 * which the library's answers come back as events. Most requests return a status at once, and a
 * refusal is logged as a warning. Refused starts and refused ad shows are also turned into failure
 * events, so listeners learn of them in the usual way.
 */
#include "native/bridge/core_services.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "native/bridge/callback_dispatcher.h"
#include "platform/native/native_library.h"

namespace lorvane::native {
namespace {

using platform::NativeStatus;
using platform::native_status::Ok;

// The one failure that is ours to name, and that is not logged.
constexpr const char* StartRefused = "NATIVE_INIT_FAILED";

// Hands the status back unchanged, so a call can be logged and then acted upon in one expression.
NativeStatus WarnIfFailed(std::string_view entry, NativeStatus status) {
  if (status != Ok) log::Warning("[Vantor.Core.Services] {} returned {}", entry, status);
  return status;
}

// Clamps instead of wrapping: -1 becomes 0 and 5000000000 becomes 4294967295, where a bare cast
// would give unrelated numbers.
std::uint32_t CounterOf(std::int64_t count) {
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

CoreServices::CoreServices(std::shared_ptr<platform::INativeLibrary> library, Installation installation)
    : library_(std::move(library)), installation_(std::move(installation)) {
  // Being the first subscribers, these two have set the state by the time that anybody else hears.
  events_.RuntimeReady.Subscribe([this](Unit) { state_ = RuntimeState::Ready; }).AddTo(subscriptions_);
  events_.RuntimeFailed
      .Subscribe([this](const RuntimeError& error) {
        state_ = RuntimeState::Failed;
        // Initialize raises this failure itself. The state is still set to Failed, but nothing is
        // written to the log.
        if (error.ErrorCode == StartRefused) return;
        log::Error("[Vantor.Core.Services] Runtime failed: {} — {}", error.ErrorCode, error.Message);
      })
      .AddTo(subscriptions_);
}

// Defined here because destroying the dispatcher needs its complete type, which this file
// includes.
CoreServices::~CoreServices() = default;

void CoreServices::Initialize(const InitializeOptions& options) {
  // A second call while starting or ready does nothing. After a failure the call goes through, so
  // a start can be tried again.
  if (state_ == RuntimeState::Initializing || state_ == RuntimeState::Ready) return;
  state_ = RuntimeState::Initializing;
  // Created before the library is initialized, so that its callbacks are registered for whatever
  // the start produces. A retry keeps the existing one, which avoids registering and pumping
  // twice.
  if (!dispatcher_) dispatcher_ = std::make_unique<CallbackDispatcher>(*library_, events_);

  library_->vantor_set_jvm_pointer(nullptr);
  // A schema version of 0 is raised to 1, and higher ones pass unchanged.
  const NativeStatus status = library_->vantor_initialize(
      std::max(options.SchemaVersion, 1u), options.AppId.c_str(), installation_.DataFolder.c_str(),
      installation_.AppVersion.c_str(), options.AdPressureProfileKey.c_str());
  if (status == Ok) return;
  // Goes through the same event as a failure reported by the library. The handler from the
  // constructor thereby sets the state to Failed, which is what permits another attempt.
  events_.RuntimeFailed.Raise(
      {StartRefused, fmt::format("vantor_initialize returned error code {}.", status)});
}

// Before the first Initialize the library is not asked. Afterwards its own answer is returned, and
// not state_, which serves to guard Initialize.
RuntimeState CoreServices::GetRuntimeState() const {
  if (state_ == RuntimeState::Uninitialized) return RuntimeState::Uninitialized;
  return library_->vantor_get_runtime_state();
}

ConsentStatus CoreServices::GetConsentStatus() const { return library_->vantor_get_consent_status(); }

// A status that is still Unknown counts as not required, so the answer can change once the library
// has found out.
bool CoreServices::IsConsentRequired() const {
  const ConsentStatus status = GetConsentStatus();
  return status != ConsentStatus::Unknown && status != ConsentStatus::NotRequired;
}

PrivacyOptionsStatus CoreServices::GetPrivacyOptionsStatus() const {
  return library_->vantor_get_privacy_options_status();
}

void CoreServices::ShowConsentForm(bool forceRefresh) {
  WarnIfFailed("vantor_show_consent_form", library_->vantor_show_consent_form(forceRefresh ? 1 : 0));
}

// A missed opportunity is reported only on request, so a caller that is merely checking can ask
// without adding to the misses.
bool CoreServices::IsAdAvailable(AdFormat format, const std::string& placement, bool reportIfMissed) {
  if (library_->vantor_is_ad_available(format, placement.c_str()) != 0) return true;
  if (reportIfMissed) library_->vantor_report_opportunity_missed(format, placement.c_str());
  return false;
}

void CoreServices::PreloadAd(AdFormat format) {
  WarnIfFailed("vantor_preload_ad", library_->vantor_preload_ad(format));
}

void CoreServices::ShowInterstitial(const std::string& placement) {
  const NativeStatus status = library_->vantor_show_interstitial(placement.c_str());
  // The refusal is logged first, and the same status then decides whether a failed show is
  // announced.
  FailShowIfRefused(WarnIfFailed("vantor_show_interstitial", status), AdFormat::Interstitial, placement);
}

void CoreServices::ShowRewarded(const std::string& placement) {
  const NativeStatus status = library_->vantor_show_rewarded(placement.c_str());
  FailShowIfRefused(WarnIfFailed("vantor_show_rewarded", status), AdFormat::Rewarded, placement);
}

// The library says no more about a show that it has refused, and somebody is waiting for its end.
void CoreServices::FailShowIfRefused(NativeStatus status, AdFormat format, const std::string& placement) {
  if (status == Ok) return;
  // Posted to the frame loop instead of raised inside the caller's own show request. The lambda
  // holds copies of the event, format and placement, so it depends neither on this object nor on
  // the caller's string.
  FrameLoop::Current().Post([failed = events_.AdShowFailed, format, placement] {
    failed.Raise({.Format = format, .Placement = placement, .Reason = AdShowFailReason::SdkError});
  });
}

void CoreServices::StartBanner(BannerPosition position) {
  // Remembered before the library is asked, so it holds the last requested position even if the
  // start is refused.
  lastBannerPosition_ = position;
  WarnIfFailed("vantor_start_banner", library_->vantor_start_banner(position));
}

void CoreServices::StopBanner() { WarnIfFailed("vantor_stop_banner", library_->vantor_stop_banner()); }

bool CoreServices::ShowBanner(BannerPosition position) {
  StartBanner(position);
  return true;
}

void CoreServices::ShowMediationDebugger() {
  WarnIfFailed("vantor_show_mediation_debugger", library_->vantor_show_mediation_debugger());
}

// The two names go to attribution and analytics separately, as with "Level_05" and "ua_Level_05"
// from MMPController.
void CoreServices::SendCpaEvent(const std::string& attributionEvent, const std::string& analyticsEvent) {
  library_->vantor_migration_send_cpa_event(attributionEvent.c_str(), analyticsEvent.c_str());
}

// Only an answer of exactly 1 means done. Any other value counts as not migrated.
bool CoreServices::IsMigrationDone() const {
  return library_->vantor_is_migration_done(installation_.DataFolder.c_str()) == 1;
}

// The counters are clamped to what the library's unsigned 32-bit parameters can hold, and a
// negative lifetime value is sent as 0.
void CoreServices::Migrate(std::int64_t gamesEnded, std::int64_t rewardedVideos,
                           std::int64_t interstitialsShown, double adLifetimeValue) {
  WarnIfFailed("vantor_migrate",
               library_->vantor_migrate(installation_.DataFolder.c_str(), CounterOf(gamesEnded),
                                        CounterOf(rewardedVideos), CounterOf(interstitialsShown),
                                        std::max(adLifetimeValue, 0.0)));
}

}  // namespace lorvane::native
