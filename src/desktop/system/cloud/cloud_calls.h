// Makes the local cloud behave like a distant one: calls end a frame later, and can be made to go wrong.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/completion_source.h"
#include "engine/core/inject.h"
#include "engine/core/json.h"

namespace lorvane::platform {
class Faults;
class Journal;
}  // namespace lorvane::platform

namespace lorvane::desktop {

enum class CloudCall {
  Check,
  SetDefaults,
  Fetch,
  Activate,
  SignIn,
  Reauthenticate,
  DeleteUser,
  Read,
  Write,
  Delete,
  PushToken
};

// Fault targets: "cloud/<call>" (such as "cloud/sign-in") for one call and "cloud" for all, with the modes
// "fail", "cancel" and "hang" (until the mode changes).
class CloudCalls final : public Injectable {
 public:
  // Journals the call and, unless a fault strikes, does the work later and yields its result. Calls are
  // worked in the order they were made.
  template <class Work, class T = std::invoke_result_t<Work&>>
  Task<T> Run(CloudCall call, const Json::Object& details, Work work) {
    const CompletionSource<T> outcome;
    Start(call, details, outcome, [outcome, work = std::move(work)]() mutable {
      if constexpr (std::is_void_v<T>) {
        work();
        outcome.TrySetResult();
      } else {
        outcome.TrySetResult(work());
      }
    });
    return outcome.Wait();
  }

  // For calls that have no outcome.
  void Record(std::string_view call, const Json::Object& details = {}) const;

 private:
  void OnInjected() override;
  void Start(CloudCall call, const Json::Object& details, erased::Completion outcome, Action complete);
  Task<> Finish(CloudCall call, erased::Completion outcome, Action complete);
  std::string FaultOf(CloudCall call) const;

  Inject<platform::Faults> faults_{*this};
  Inject<platform::Journal> journal_{*this};
  Inject<TaskScope> tasks_{*this};
};

}  // namespace lorvane::desktop
