// The entry points of the native services library: ads, consent, A/B tests, analytics and attribution.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/native/native_codes.h"

namespace lorvane::platform {

// The names and types are those of the library's C interface. Texts are UTF-8 and never null; texts and
// buffers are valid only during a call. `path` is the data folder.
class INativeLibrary {
 public:
  // Both may be called on any thread. The text need not end in NUL; the buffer is described by events.fbs.
  using LogCallback = std::function<void(NativeLogLevel level, const char* text, std::int32_t length)>;
  using EventCallback = std::function<void(const std::uint8_t* buffer, std::int32_t size)>;

  virtual ~INativeLibrary() = default;

  // Registering replaces the callback; an empty one ends the calls.
  virtual NativeStatus vantor_register_log_callback(LogCallback callback) = 0;
  virtual NativeStatus vantor_register_callback(EventCallback callback) = 0;
  virtual NativeStatus vantor_set_jvm_pointer(void* jvm) = 0;
  // If it returns Ok, an event tells how the start went.
  virtual NativeStatus vantor_initialize(std::uint32_t schemaVersion, const char* appId, const char* path,
                                         const char* appVersion, const char* adPressureProfileKey) = 0;
  virtual RuntimeState vantor_get_runtime_state() = 0;
  // Once a frame, in this order.
  virtual NativeStatus vantor_process_callbacks() = 0;
  virtual NativeStatus vantor_notify_game_engine_update() = 0;

  virtual ConsentStatus vantor_get_consent_status() = 0;
  virtual PrivacyOptionsStatus vantor_get_privacy_options_status() = 0;
  virtual NativeStatus vantor_show_consent_form(std::int32_t forceRefresh) = 0;

  // Not 0 if there is one.
  virtual std::int32_t vantor_is_ad_available(AdFormat format, const char* placement) = 0;
  virtual NativeStatus vantor_report_opportunity_missed(AdFormat format, const char* placement) = 0;
  virtual NativeStatus vantor_preload_ad(AdFormat format) = 0;
  virtual NativeStatus vantor_show_interstitial(const char* placement) = 0;
  virtual NativeStatus vantor_show_rewarded(const char* placement) = 0;
  virtual NativeStatus vantor_start_banner(BannerPosition position) = 0;
  virtual NativeStatus vantor_stop_banner() = 0;
  virtual NativeStatus vantor_show_mediation_debugger() = 0;

  // From any thread. The buffer is described by analytics.fbs.
  virtual NativeStatus vantor_log_analytics_event(const std::uint8_t* buffer, std::int32_t size) = 0;
  virtual NativeStatus vantor_migration_send_cpa_event(const char* attributionEvent,
                                                       const char* analyticsEvent) = 0;
  // 1 if it is.
  virtual std::int32_t vantor_is_migration_done(const char* path) = 0;
  virtual NativeStatus vantor_migrate(const char* path, std::uint32_t gamesEnded, std::uint32_t rewarded,
                                      std::uint32_t interstitials, double adLifetimeValue) = 0;

  // The library's own text, which may be null.
  virtual const char* vantor_ab_get_variant() = 0;
  virtual NativeStatus vantor_ab_trigger(const char* testName) = 0;
  virtual NativeStatus vantor_ab_untrigger_current() = 0;
  virtual std::int32_t vantor_ab_is_migration_done(const char* path) = 0;
  virtual NativeStatus vantor_ab_mark_as_old_device(const char* path) = 0;
  virtual NativeStatus vantor_ab_migrate_assignment(const char* path, const char* test,
                                                    const char* audienceId, const char* variant,
                                                    const char* gameVersion) = 0;
};

}  // namespace lorvane::platform
