/*
 * Puts the native library's A/B test calls behind enums and exceptions. Tests go out as names from
 * a table, and the variant comes back as text whose position in a second table is its enum value.
 * Status codes pass through Check, which turns anything but Ok into an ExperimentError worded by
 * the describer for that call. The two calls that write migration data first ask CoreServices for
 * its state and refuse once it has left Uninitialized. No assignment is cached here, so each
 * question goes to the library again.
 */
#include "native/experiments/experiment.h"

#include <algorithm>
#include <array>

#include "platform/native/native_library.h"

namespace lorvane::native {
namespace {

using platform::NativeStatus;
namespace status = platform::native_status;

// Code is the spelling used in error messages, Native the one that is passed to the library.
struct TestNames {
  const char* Code;
  const char* Native;
};

// The three tables are in the order of their enumerations.
constexpr std::array<TestNames, 2> Tests{{{"GT_580", "GT-580"}, {"GT_580_NoExpert", "GT-580_NoExpert"}}};

// GetVariant casts an index in this table straight to AbTestVariant, so a variant must be added at
// the same place in both. For example, "GT-580_main_AdsEvery3Game1" is at index 2, which is
// GT_580_main_AdsEvery3Game1, and the waiting marker at index 11 is WaitingForManualAssignment.
constexpr auto Variants = std::to_array<std::string_view>({
    "GT-580_main_NoAd",
    "GT-580_main_AdsEvery1Game",
    "GT-580_main_AdsEvery3Game1",
    "GT-580_main_AdsEvery3Game2",
    "GT-580_main_AdsEvery3Game3",
    "GT-580_main_AdsEvery3Game4",
    "GT-580_main_AdsEvery3Game5",
    "GT-580_main_AdsEvery3Game6",
    "GT-580_main_AdsEvery3Game7",
    "GT-580_main_AdsEvery3Game8",
    "GT-580_NoExpert_main_default",
    platform::WaitingForAssignment,
});

constexpr std::array States{"Uninitialized", "Initializing",      "Ready",
                            "Failed",        "WaitingForConsent", "WaitingForAtt"};

// The name of the missing input follows the colon.
constexpr std::string_view PreconditionsMissing = "__preconditions_missing__:";

constexpr std::string_view WrongPolicy =
    "A/B testing is not in `DelayedManualAssignment` policy (ab_policy=\"delayed_manual_assignment\"), or "
    "the "
    "runtime halted with a fatal earlier.";

// A negative id becomes a huge number when cast to size_t, so the one comparison refuses it as
// well.
const TestNames& NamesOf(AbTestId abtest) {
  const auto index = static_cast<std::size_t>(abtest);
  if (index >= Tests.size()) throw std::out_of_range("abtest");
  return Tests[index];
}

// Used while an error message is being built, so a state beyond the table is written as its number
// instead of throwing a second error.
std::string NameOf(RuntimeState state) {
  const auto index = static_cast<std::size_t>(state);
  return index < States.size() ? States[index] : std::to_string(static_cast<int>(state));
}

// Reached with text that matched no variant. The markers for an unset input, a delayed assignment
// and the dormant default get advice of their own, and anything else is quoted as it came. For
// example, "__preconditions_missing__:user_id" is reported as required input 'user_id'.
std::string WhyNoVariant(std::string_view text) {
  if (text.starts_with(PreconditionsMissing)) {
    return fmt::format(
        "GetVariant: required input '{}' is unset. Set it via SetGameLanguage / SetUserId before reading the "
        "A/B variant.",
        text.substr(PreconditionsMissing.size()));
  }
  if (text == "__delayed__") {
    return "GetVariant called but no A/B assignment is active. In `DelayedAutoAssignment` policy ensure "
           "SetGameLanguage / SetUserId have been set.";
  }
  if (text == "default") {
    return "GetVariant returned the dormant `default` sentinel in a configured build — this should never "
           "happen. Check that vantor_core_config.json has at least one A/B test and that the runtime "
           "initialized cleanly.";
  }
  return fmt::format("Unexpected A/B variant returned from native runtime: {}", text);
}

// The fallback for the describers below, covering the codes that have no special meaning for their
// call.
std::string DescribeAnyFailure(NativeStatus code) {
  if (code == status::Panic) {
    return "a panic inside the native library was caught at its boundary. The native log is in the engine's "
           "console.";
  }
  return fmt::format("unknown error code {}.", code);
}

std::string DescribeNotStarted(std::string_view caller) {
  return fmt::format(
      "A/B testing subsystem has not been initialized — make sure CoreServices.InitializeRuntime completed "
      "successfully before calling {}.",
      caller);
}

// The same code can call for different advice depending on the call, which is why triggering,
// untriggering and migrating each have a describer.
std::string DescribeTriggerFailure(NativeStatus code) {
  switch (code) {
    case status::NoUserId:
      return "the A/B test seeds on `user_id` but `SetUserId` hasn't been called yet. Set the user id before "
             "calling TriggerAssignment.";
    case status::NoLanguage:
      return "the A/B test's audiences need `game_language` but `SetGameLanguage` hasn't been called yet. "
             "Set "
             "the language before calling TriggerAssignment.";
    case status::NotStarted: return DescribeNotStarted("TriggerAssignment");
    case status::UnknownTest:
      return "the named A/B test isn't in the current ab_tests list. Rebuild after editing "
             "vantor_core_config.json, or check the wizard.";
    case status::WrongPolicy:
      return fmt::format(
          "{} TriggerAssignment is only exposed in `DelayedManualAssignment` policy — "
          "`ImmediateAutoAssignment` assigns at init and `DelayedAutoAssignment` auto-fires when inputs are "
          "ready.",
          WrongPolicy);
    case status::EmptyArgument:
      return "null or empty A/B test name (engine shouldn't produce this; report a bug).";
    default: return DescribeAnyFailure(code);
  }
}

// Shares the policy text with the trigger describer but leaves out the sentence about
// TriggerAssignment, which would mislead here.
std::string DescribeUntriggerFailure(NativeStatus code) {
  if (code == status::NotStarted) return DescribeNotStarted("UntriggerAssignment");
  return code == status::WrongPolicy ? std::string(WrongPolicy) : DescribeAnyFailure(code);
}

std::string DescribeMigrationFailure(NativeStatus code) {
  if (code == status::EmptyArgument) return "a required string argument was null or empty.";
  return DescribeAnyFailure(code);
}

// The describer is passed as a function so that its text is built on failure alone. The call's own
// label is built by the caller beforehand, even when all goes well.
void Check(NativeStatus code, std::string_view call, std::string (*describe)(NativeStatus)) {
  if (code != status::Ok) throw ExperimentError(fmt::format("{} failed: {}", call, describe(code)));
}

}  // namespace

Experiment::Experiment(std::shared_ptr<platform::INativeLibrary> library,
                       std::shared_ptr<const CoreServices> core, Installation installation)
    : library_(std::move(library)), core_(std::move(core)), installation_(std::move(installation)) {}

// Waiting for an assignment is a normal result, not an error. IsVariant goes through here too, so
// it can throw instead of answering false.
AbTestVariant Experiment::GetVariant() const {
  const char* raw = library_->vantor_ab_get_variant();
  // A string_view must not be built from a null char pointer, so null is replaced first.
  const std::string_view text = raw ? raw : "";
  const auto found = std::ranges::find(Variants, text);
  if (found == Variants.end()) throw ExperimentError(WhyNoVariant(text));
  return static_cast<AbTestVariant>(found - Variants.begin());
}

// The id is looked up before the library is called, so an unknown test throws std::out_of_range
// and triggers nothing.
void Experiment::TriggerAssignment(AbTestId abtest) {
  const TestNames& test = NamesOf(abtest);
  Check(library_->vantor_ab_trigger(test.Native), fmt::format("TriggerAssignment({})", test.Code),
        DescribeTriggerFailure);
}

void Experiment::UntriggerAssignment() {
  Check(library_->vantor_ab_untrigger_current(), "UntriggerAssignment()", DescribeUntriggerFailure);
}

// Any answer other than 1 reads as not done, and none of them throws.
bool Experiment::IsMigrationDone() const {
  return library_->vantor_ab_is_migration_done(installation_.DataFolder.c_str()) == 1;
}

void Experiment::MarkAsOldDevice() {
  RequireNotStarted("MarkAsOldDevice");
  Check(library_->vantor_ab_mark_as_old_device(installation_.DataFolder.c_str()), "MarkAsOldDevice",
        DescribeMigrationFailure);
}

// The state is checked before the test id, so a late call with an unknown test reports the
// lateness. The app version is sent along with the assignment.
void Experiment::MigrateAssignment(AbTestId abtest, const std::string& audienceId,
                                   const std::string& variantName) {
  RequireNotStarted("MigrateAssignment");
  const TestNames& test = NamesOf(abtest);
  Check(library_->vantor_ab_migrate_assignment(installation_.DataFolder.c_str(), test.Native,
                                               audienceId.c_str(), variantName.c_str(),
                                               installation_.AppVersion.c_str()),
        fmt::format("MigrateAssignment({}, {}, {})", test.Code, audienceId, variantName),
        DescribeMigrationFailure);
}

// A failed start is refused as well, since Uninitialized is the one state that passes.
void Experiment::RequireNotStarted(std::string_view caller) const {
  const RuntimeState state = core_->GetRuntimeState();
  if (state == RuntimeState::Uninitialized) return;
  throw ExperimentError(
      fmt::format("{} must be called before CoreServices.Initialize. Current state: {}. Migration writes to "
                  "disk that the "
                  "runtime reads at init; calling it post-init has no effect on the live session.",
                  caller, NameOf(state)));
}

}  // namespace lorvane::native
