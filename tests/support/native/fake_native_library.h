// A native library that notes what it is asked, and says only what the test makes it say.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/native/analytics_decoding.h"
#include "platform/native/event_encoding.h"
#include "platform/native/native_library.h"

namespace lorvane::native {

namespace events = platform::events;

// Notes calls to the native interface as lines of text, answers them with what the test has set in
// the public fields, and plays the library's own part by sending events back. Most entry points go
// through Note, which writes the line and looks up the answer; TakeCalls then hands the lines to
// the test. Emit and EmitBytes run the other way, into the callback that vantor_register_callback
// has stored, so the code under test must register before the test emits anything.
class FakeNativeLibrary final : public platform::INativeLibrary {
 public:
  using Status = platform::NativeStatus;
  using Format = platform::AdFormat;

  template <class Event>
  void Emit(Event event) const {
    // Goes through the real encoding, so the receiver has to decode bytes just as it would from
    // the library.
    EmitBytes(platform::EncodeEvent(std::move(event)));
  }
  // Takes bytes as they are, so a test can also send ones that no event encodes to. The receiver
  // gets a pointer into the caller's vector, with no copy made here.
  void EmitBytes(const std::vector<std::uint8_t>& bytes) const {
    OnEvent(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  }

  // Those since the last time that begin with the prefix, such as "show_rewarded Regular". Forgets them all.
  std::vector<std::string> TakeCalls(std::string_view prefix = {}) {
    // An empty prefix begins every string, so nothing is erased and all calls are returned, in the
    // order they were made.
    std::erase_if(calls_, [prefix](const std::string& call) { return !call.starts_with(prefix); });
    // Leaves the list empty for the next call. With "show_rewarded Regular" and "stop_banner"
    // noted, the prefix "show_" returns the first, and the second is gone as well.
    return std::exchange(calls_, {});
  }

  // By the name of the entry, without "vantor_"; any other answers 0.
  std::map<std::string, Status> Answers{{"is_ad_available", 1}};
  platform::RuntimeState State = platform::RuntimeState::Initializing;
  platform::ConsentStatus Consent{};
  platform::PrivacyOptionsStatus PrivacyOptions{};
  // Only a pointer is kept, so a string that a test puts here must outlive its use.
  const char* Variant = platform::WaitingForAssignment;
  std::vector<platform::DecodedAnalytics> Analytics;
  LogCallback OnLog;
  EventCallback OnEvent;

 private:
  template <class... Arguments>
  Status Note(const std::string& entry, const Arguments&... arguments) {
    // Joins the entry and its arguments with single spaces: Note("migrate", 3, 2, 1, 0.5) is noted
    // as "migrate 3 2 1 0.5", and an entry without arguments as its bare name.
    calls_.push_back((entry + ... + fmt::format(" {}", arguments)));
    // Indexing the map inserts a 0 for a name it lacks, which is how unset entries come to answer
    // 0.
    return Answers[entry];
  }
  // Enum values are noted as their numbers, so expected lines must have numbers too.
  static int Code(auto code) { return static_cast<int>(code); }

  Status vantor_register_log_callback(LogCallback callback) override {
    OnLog = std::move(callback);
    return Note("register_log_callback");
  }
  Status vantor_register_callback(EventCallback callback) override {
    OnEvent = std::move(callback);
    return Note("register_callback");
  }
  Status vantor_set_jvm_pointer(void*) override { return Note("set_jvm_pointer"); }
  // Of the strings, only the app is noted.
  Status vantor_initialize(std::uint32_t schema, const char* app, const char*, const char*,
                           const char*) override {
    return Note("initialize", schema, app);
  }
  platform::RuntimeState vantor_get_runtime_state() override { return State; }
  // This and the next one leave no line in the calls and do not look at Answers.
  Status vantor_process_callbacks() override { return 0; }
  Status vantor_notify_game_engine_update() override { return 0; }

  platform::ConsentStatus vantor_get_consent_status() override { return Consent; }
  platform::PrivacyOptionsStatus vantor_get_privacy_options_status() override { return PrivacyOptions; }
  Status vantor_show_consent_form(std::int32_t force) override { return Note("show_consent_form", force); }

  Status vantor_is_ad_available(Format format, const char*) override {
    return Note("is_ad_available", Code(format));
  }
  // Notes the placement but not the format, the reverse of vantor_is_ad_available.
  Status vantor_report_opportunity_missed(Format, const char* placement) override {
    return Note("report_opportunity_missed", placement);
  }
  Status vantor_preload_ad(Format format) override { return Note("preload_ad", Code(format)); }
  Status vantor_show_interstitial(const char* placement) override {
    return Note("show_interstitial", placement);
  }
  Status vantor_show_rewarded(const char* placement) override { return Note("show_rewarded", placement); }
  Status vantor_start_banner(platform::BannerPosition at) override { return Note("start_banner", Code(at)); }
  Status vantor_stop_banner() override { return Note("stop_banner"); }
  Status vantor_show_mediation_debugger() override { return Note("show_mediation_debugger"); }

  Status vantor_log_analytics_event(const std::uint8_t* buffer, std::int32_t size) override {
    // Decoded during the call, so the buffer need not outlive it. Bytes that do not decode make
    // value() throw before anything is noted.
    Analytics.push_back(platform::DecodeAnalytics({buffer, static_cast<std::size_t>(size)}).value());
    // The line has just the kind; the rest of the event is read from Analytics.
    return Note("log_analytics_event", Analytics.back().Kind);
  }
  Status vantor_migration_send_cpa_event(const char* attribution, const char* analytics) override {
    return Note("send_cpa_event", attribution, analytics);
  }
  Status vantor_is_migration_done(const char*) override { return Note("is_migration_done"); }
  Status vantor_migrate(const char*, std::uint32_t games, std::uint32_t videos, std::uint32_t interstitials,
                        double value) override {
    return Note("migrate", games, videos, interstitials, value);
  }

  const char* vantor_ab_get_variant() override { return Variant; }
  Status vantor_ab_trigger(const char* test) override { return Note("ab_trigger", test); }
  Status vantor_ab_untrigger_current() override { return Note("ab_untrigger_current"); }
  Status vantor_ab_is_migration_done(const char*) override { return Note("ab_is_migration_done"); }
  Status vantor_ab_mark_as_old_device(const char*) override { return Note("ab_mark_as_old_device"); }
  Status vantor_ab_migrate_assignment(const char*, const char* test, const char* audience,
                                      const char* variant, const char* version) override {
    return Note("ab_migrate_assignment", test, audience, variant, version);
  }

  std::vector<std::string> calls_;
};

}  // namespace lorvane::native
