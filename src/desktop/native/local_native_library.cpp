/*
 * Implements the native library inside the process, handing ads, consent and experiments to one
 * object each and writing most calls to the journal. The game registers its callbacks,
 * initializes, and then pumps vantor_process_callbacks; the first pump after a successful
 * initialize finishes the start. Whatever the parts have to say gathers in the shared outbox and
 * reaches the game during a pump. Consent, experiments and the migration flag share one store, so
 * they outlast the launch.
 */
#include "desktop/native/local_native_library.h"

#include <array>
#include <thread>

#include "desktop/native/local_ads.h"
#include "desktop/native/local_consent.h"
#include "desktop/native/local_experiments.h"
#include "engine/assets/pictures.h"
#include "engine/core/container.h"
#include "engine/scene/stage.h"
#include "foundation/settings/settings.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/native/analytics_decoding.h"
#include "platform/native/event_encoding.h"

namespace lorvane::desktop {
namespace {

using platform::AdFormat;
using platform::BannerPosition;
using platform::EncodeEvent;
using platform::NativeStatus;
using platform::RuntimeState;
using platform::native_status::Ok;
namespace events = platform::events;

constexpr std::string_view Service = "native";
constexpr std::string_view MigratedKey = "counters_migrated";
constexpr NativeStatus Refused = -1;

// Refusal fails at once: initialize returns -1 and the state is Failed. Failure shows later:
// initialize returns Ok, and the next pump sets Failed and posts the event.
enum class StartOutcome { Success, Refusal, Failure };

const char* NameOf(AdFormat format) {
  // Indexed by the enum's value, so the names must stay in its order. A value past the third
  // throws std::out_of_range.
  return std::array{"Interstitial", "Rewarded", "Banner"}.at(static_cast<std::size_t>(format));
}

// It keeps its state in the data folder, which is the `path` that every call names.
class LocalNativeLibrary final : public platform::INativeLibrary, public IDisposable {
 public:
  // Reads its settings once, here, so a later change to them does not reach the library or its
  // parts.
  LocalNativeLibrary(Container& container, const Settings& settings)
      : journal_(container.Resolve<platform::Journal>()),
        faults_(container.Resolve<platform::Faults>()),
        startOutcome_(settings["native_start"].OneOf<StartOutcome>({{"success", StartOutcome::Success},
                                                                    {"refusal", StartOutcome::Refusal},
                                                                    {"failure", StartOutcome::Failure}})),
        store_(container.Resolve<platform::IFiles>()),
        placeholders_(container.Resolve<Stage>(), container.Resolve<Pictures>()),
        ads_(outbox_, placeholders_, faults_, settings),
        consent_(outbox_, placeholders_, store_, settings),
        experiments_(store_, settings.Get<std::string>("ab_variant")) {
    faults_.Declare(Service, {"other-thread"});
  }

  // Clearing the banner disposes its placeholder while the members it needs are still alive.
  void Dispose() override { ads_.SetBanner(std::nullopt); }

 private:
  NativeStatus vantor_register_log_callback(LogCallback callback) override {
    // Replaces any earlier callback. Lines posted before there is one are dropped by a delivery,
    // not kept for it.
    outbox_.OnLog = std::move(callback);
    return Record("register_log_callback");
  }
  NativeStatus vantor_register_callback(EventCallback callback) override {
    outbox_.OnEvent = std::move(callback);
    return Record("register_callback");
  }
  NativeStatus vantor_set_jvm_pointer(void*) override { return Record("set_jvm_pointer"); }

  NativeStatus vantor_initialize(std::uint32_t schemaVersion, const char* appId, const char*,
                                 const char* appVersion, const char* profile) override {
    // Recorded before the outcome is decided, so a refused start appears in the journal as well.
    Record("initialize",
           {{"schema", schemaVersion}, {"app", appId}, {"version", appVersion}, {"profile", profile}});
    const bool refused = startOutcome_ == StartOutcome::Refusal;
    state_ = refused ? RuntimeState::Failed : RuntimeState::Initializing;
    if (refused) return Refused;
    // Experiments start here and not in the first pump, so a trigger is accepted while the state
    // is still Initializing. Ads and consent wait for FinishStarting.
    experiments_.Start();
    return Ok;
  }
  RuntimeState vantor_get_runtime_state() override {
    Record("get_runtime_state");
    return state_;
  }
  NativeStatus vantor_process_callbacks() override {
    // Comes before the delivery, so the events of the start go out in this same pump. A refused
    // start is already Failed and never gets here.
    if (state_ == RuntimeState::Initializing) FinishStarting();
    // Also ahead of the delivery, so that a change in availability is heard in the pump that
    // notices it.
    ads_.Update();
    if (faults_.Is(Service, "other-thread")) {
      // The fault runs the game's callbacks on another thread. Joining at once keeps this thread
      // waiting, so the two never work on the outbox together.
      std::jthread([this] { outbox_.Deliver(); }).join();
    } else {
      outbox_.Deliver();
    }
    return Ok;
  }
  NativeStatus vantor_notify_game_engine_update() override { return Ok; }

  platform::ConsentStatus vantor_get_consent_status() override {
    Record("get_consent_status");
    return consent_.Status();
  }
  platform::PrivacyOptionsStatus vantor_get_privacy_options_status() override {
    Record("get_privacy_options_status");
    return consent_.PrivacyOptions();
  }
  NativeStatus vantor_show_consent_form(std::int32_t forceRefresh) override {
    // The force_refresh flag goes to the journal and has no effect on the form.
    consent_.ShowForm();
    return Record("show_consent_form", {{"force_refresh", forceRefresh}});
  }

  std::int32_t vantor_is_ad_available(AdFormat format, const char* placement) override {
    Record("is_ad_available", {{"format", NameOf(format)}, {"placement", placement}});
    // The placement is only recorded: availability depends on the format alone.
    return ads_.IsAvailable(format);
  }
  NativeStatus vantor_report_opportunity_missed(AdFormat format, const char* placement) override {
    return Record("report_opportunity_missed", {{"format", NameOf(format)}, {"placement", placement}});
  }
  NativeStatus vantor_preload_ad(AdFormat format) override {
    ads_.Preload(format);
    return Record("preload_ad", {{"format", NameOf(format)}});
  }
  NativeStatus vantor_show_interstitial(const char* placement) override {
    Record("show_interstitial", {{"placement", placement}});
    // Returns the answer of Show and not that of Record, since a fault can refuse the call.
    return ads_.Show(AdFormat::Interstitial, placement);
  }
  NativeStatus vantor_show_rewarded(const char* placement) override {
    Record("show_rewarded", {{"placement", placement}});
    return ads_.Show(AdFormat::Rewarded, placement);
  }
  NativeStatus vantor_start_banner(BannerPosition position) override {
    // Before the start this only stores the position; the banner appears when LocalAds::Start
    // applies it.
    ads_.SetBanner(position);
    return Record("start_banner", {{"position", position == BannerPosition::Top ? "Top" : "Bottom"}});
  }
  NativeStatus vantor_stop_banner() override {
    ads_.SetBanner(std::nullopt);
    return Record("stop_banner");
  }
  NativeStatus vantor_show_mediation_debugger() override {
    outbox_.Log("The desktop has no ad networks to inspect: all of its ads are placeholders.");
    return Record("show_mediation_debugger");
  }

  NativeStatus vantor_log_analytics_event(const std::uint8_t* buffer, std::int32_t size) override {
    // Null, empty or undecodable input returns an error code and leaves nothing in the journal.
    if (!buffer || size <= 0) return platform::native_status::EmptyArgument;
    auto event = platform::DecodeAnalytics({buffer, static_cast<std::size_t>(size)});
    if (!event) return Refused;
    // The user id and language events pass through here, and Trigger refuses to assign a variant
    // until both have.
    experiments_.Hear(event->Kind);
    // The journal shows that there was a receipt but not what it said. It must be replaced before
    // the copy below is taken.
    if (event->Fields.Contains("receipt")) event->Fields.Set("receipt", "***");
    // Analytics may come from any thread, so the journal is written through the main one. The
    // event is captured by copy, as the local may be gone by then.
    main_.Run(
        [&journal = journal_, event] { journal.Record("analytics", event->Kind, event->Fields.Members()); });
    return Ok;
  }
  NativeStatus vantor_migration_send_cpa_event(const char* attribution, const char* analytics) override {
    return Record("send_cpa_event", {{"attribution", attribution}, {"analytics", analytics}});
  }
  std::int32_t vantor_is_migration_done(const char*) override {
    Record("is_migration_done");
    // Without the key the answer is 0, and after vantor_migrate it is 1, in later launches too if
    // the file could be written.
    return store_[MigratedKey].Or(false);
  }
  NativeStatus vantor_migrate(const char*, std::uint32_t gamesEnded, std::uint32_t rewarded,
                              std::uint32_t interstitials, double adLifetimeValue) override {
    // Only the flag is kept. The counters go to the journal and are not added to anything.
    store_.Set(MigratedKey, true);
    return Record("migrate", {{"games_ended", gamesEnded},
                              {"rewarded", rewarded},
                              {"interstitials", interstitials},
                              {"lifetime_value", adLifetimeValue}});
  }

  const char* vantor_ab_get_variant() override {
    Record("ab_get_variant", {{"variant", experiments_.Variant()}});
    // The pointer leads into text that the library owns, so it has to be copied before a call that
    // changes the assignment.
    return experiments_.Variant();
  }
  NativeStatus vantor_ab_trigger(const char* test) override {
    Record("ab_trigger", {{"test", test}});
    return experiments_.Trigger(test);
  }
  NativeStatus vantor_ab_untrigger_current() override {
    Record("ab_untrigger_current");
    return experiments_.Untrigger();
  }
  std::int32_t vantor_ab_is_migration_done(const char*) override {
    Record("ab_is_migration_done");
    return experiments_.IsMigrationDone();
  }
  NativeStatus vantor_ab_mark_as_old_device(const char*) override {
    Record("ab_mark_as_old_device");
    return experiments_.MarkAsOldDevice();
  }
  NativeStatus vantor_ab_migrate_assignment(const char*, const char* test, const char* audienceId,
                                            const char* variant, const char* gameVersion) override {
    Record("ab_migrate_assignment",
           {{"test", test}, {"audience", audienceId}, {"variant", variant}, {"version", gameVersion}});
    // The audience and the version are only recorded; the test and the variant must not be empty.
    return experiments_.MigrateAssignment(test, variant);
  }

  NativeStatus Record(std::string_view call, const Json::Object& details = {}) const {
    journal_.Record(Service, call, details);
    // Always Ok, so a call with nothing else to report can return this directly.
    return Ok;
  }

  void FinishStarting() {
    if (startOutcome_ == StartOutcome::Failure) {
      state_ = RuntimeState::Failed;
      return outbox_.Post(EncodeEvent(events::RuntimeFailedEventT{
          .error_code = "START_FAILED", .message = "The setting native_start says so."}));
    }
    // The outbox keeps the order of posting, so the game hears that the runtime is ready before
    // anything about consent or ads, and about the cloud last.
    state_ = RuntimeState::Ready;
    outbox_.Post(EncodeEvent(events::RuntimeReadyEventT{}));
    consent_.Start();
    ads_.Start();
    outbox_.Post(EncodeEvent(events::CloudReadyEventT{}));
  }

  platform::Journal& journal_;
  platform::Faults& faults_;
  // Taken from the loop that is current during construction, so the library must be built while
  // the game's own loop is current.
  MainThread main_ = FrameLoop::Current().Main();
  StartOutcome startOutcome_;
  RuntimeState state_ = RuntimeState::Uninitialized;
  // The outbox, the store and the placeholders stand before the three parts that hold references
  // to them: they are built first and destroyed last.
  Outbox outbox_;
  NativeStore store_;
  Placeholders placeholders_;
  LocalAds ads_;
  LocalConsent consent_;
  LocalExperiments experiments_;
};

}  // namespace

void LocalNativeLibraryInstaller(Container& container) {
  // The constructor resolves the journal, faults, files, stage and pictures, so all of them must
  // be bound by the time the factory runs.
  container.BindFactory<LocalNativeLibrary, platform::INativeLibrary>(
      [](Container& c) { return std::make_shared<LocalNativeLibrary>(c, c.Resolve<Settings>()); });
}

}  // namespace lorvane::desktop
