/*
 * Keeps one A/B assignment in the store, along with a mark that says whether the device is new or
 * old. Trigger assigns a test's usual variant once the library has started and Hear has noted both
 * user properties. Variant then reports it.
 */
#include "desktop/native/local_experiments.h"

namespace lorvane::desktop {
namespace {

using platform::NativeStatus;
namespace status = platform::native_status;

constexpr std::string_view VariantKey = "variant";
constexpr std::string_view DeviceKey = "device";

// Empty for a test that does not exist.
std::string_view UsualVariantOf(std::string_view test) {
  if (test == "GT-580") return "GT-580_main_AdsEvery3Game1";
  if (test == "GT-580_NoExpert") return "GT-580_NoExpert_main_default";
  return {};
}

}  // namespace

void LocalExperiments::Start() {
  started_ = true;
  // Or the profile that this launch writes would make the next one take the device for an old one.
  if (!IsMigrationDone()) store_.Set(DeviceKey, "new");
}

void LocalExperiments::Hear(std::string_view analyticsKind) {
  if (analyticsKind == "SetUserIdProp") hasUserId_ = true;
  if (analyticsKind == "SetGameLanguageProp") hasLanguage_ = true;
}

const char* LocalExperiments::Variant() const {
  // A forced variant replaces the answer only once something is assigned, so the game still goes
  // through the wait and the trigger.
  const std::string& assigned = store_[VariantKey].Text();
  if (assigned.empty()) return platform::WaitingForAssignment;
  return (forcedVariant_.empty() ? assigned : forcedVariant_).c_str();
}

NativeStatus LocalExperiments::Trigger(std::string_view test) {
  if (test.empty()) return status::EmptyArgument;
  if (!started_) return status::NotStarted;
  // Checked before the user properties, so an unknown test is reported as such even when those are
  // missing too.
  if (UsualVariantOf(test).empty()) return status::UnknownTest;
  if (!hasUserId_) return status::NoUserId;
  if (!hasLanguage_) return status::NoLanguage;
  store_.Set(VariantKey, UsualVariantOf(test));
  return status::Ok;
}

NativeStatus LocalExperiments::Untrigger() {
  if (!started_) return status::NotStarted;
  store_.Set(VariantKey, nullptr);
  return status::Ok;
}

// Either mark counts, "new" as well as "old": what matters is that the device has been classified.
bool LocalExperiments::IsMigrationDone() const { return store_[DeviceKey].IsString(); }

NativeStatus LocalExperiments::MarkAsOldDevice() {
  store_.Set(DeviceKey, "old");
  return status::Ok;
}

NativeStatus LocalExperiments::MigrateAssignment(std::string_view test, std::string_view variant) {
  if (test.empty() || variant.empty()) return status::EmptyArgument;
  // Takes the variant as given, without the checks of Trigger, so it works before Start and for
  // tests unknown here.
  store_.Set(VariantKey, variant);
  return MarkAsOldDevice();
}

}  // namespace lorvane::desktop
