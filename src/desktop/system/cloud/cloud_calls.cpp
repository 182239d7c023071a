/*
 * Makes local work end like a remote call. Start journals the call at once and leaves Finish to
 * the task scope; Finish lets at least one frame pass, waits out a hang, and then runs the work or
 * settles the outcome with an error or a cancellation.
 */
#include "desktop/system/cloud/cloud_calls.h"

#include <array>

#include <fmt/format.h>

#include "platform/cloud/cloud_suite.h"
#include "platform/faults.h"
#include "platform/journal.h"

namespace lorvane::desktop {
namespace {

constexpr std::string_view Service = "cloud";
constexpr const char* Fail = "fail";
constexpr const char* Cancel = "cancel";
constexpr const char* Hang = "hang";

// In the order of CloudCall.
constexpr std::array CallNames{"check",   "set-defaults",   "fetch",       "activate",
                               "sign-in", "reauthenticate", "delete-user", "read",
                               "write",   "delete",         "push-token"};

// The enum's value is the index. A call without a name in the array makes `at` throw
// std::out_of_range.
std::string_view NameOf(CloudCall call) { return CallNames.at(static_cast<std::size_t>(call)); }

std::string TargetOf(std::string_view callName) { return fmt::format("{}/{}", Service, callName); }

}  // namespace

void CloudCalls::OnInjected() {
  faults_->Declare(Service, {Fail, Cancel, Hang});
  for (const char* name : CallNames) faults_->Declare(TargetOf(name), {Fail, Cancel, Hang});
}

void CloudCalls::Record(std::string_view call, const Json::Object& details) const {
  journal_->Record(Service, call, details);
}

void CloudCalls::Start(CloudCall call, const Json::Object& details, erased::Completion outcome,
                       Action complete) {
  Record(NameOf(call), details);
  tasks_->Forget(Finish(call, std::move(outcome), std::move(complete)));
}

Task<> CloudCalls::Finish(CloudCall call, erased::Completion outcome, Action complete) {
  // The wait comes before the check, so a call without a fault also takes a frame. A hanging call
  // looks again in each frame.
  do {
    co_await NextFrame();
  } while (FaultOf(call) == Hang);

  try {
    // The mode that ended the wait counts: a call released from "hang" by "fail" still fails.
    const std::string fault = FaultOf(call);
    if (fault == Fail) throw platform::CloudError("the cloud cannot be reached");
    if (fault == Cancel) {
      outcome.TrySetCanceled();
    } else {
      // Runs the work and settles the outcome with its result.
      complete();
    }
  } catch (const std::exception& error) {
    // Whatever the work throws also becomes a CloudError, so callers meet one type, with a text
    // such as: The cloud call "fetch" failed: the cloud cannot be reached.
    const platform::CloudError failure(
        fmt::format("The cloud call \"{}\" failed: {}", NameOf(call), error.what()));
    outcome.TrySetException(std::make_exception_ptr(failure));
  }
}

std::string CloudCalls::FaultOf(CloudCall call) const {
  const std::string own = faults_->Mode(TargetOf(NameOf(call)));
  return own == platform::Faults::Off ? faults_->Mode(Service) : own;
}

}  // namespace lorvane::desktop
