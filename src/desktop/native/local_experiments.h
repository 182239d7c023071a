// The desktop's A/B tests: each has one usual variant, which a setting can override.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "desktop/native/native_store.h"
#include "platform/native/native_codes.h"

namespace lorvane::desktop {

class LocalExperiments {
 public:
  // An empty `forcedVariant` forces nothing.
  LocalExperiments(NativeStore& store, std::string forcedVariant)
      : store_(store), forcedVariant_(std::move(forcedVariant)) {}

  void Start();
  // From any thread: notes the two user properties that an assignment needs.
  void Hear(std::string_view analyticsKind);

  // Valid until the next call.
  const char* Variant() const;
  platform::NativeStatus Trigger(std::string_view test);
  platform::NativeStatus Untrigger();

  bool IsMigrationDone() const;
  platform::NativeStatus MarkAsOldDevice();
  platform::NativeStatus MigrateAssignment(std::string_view test, std::string_view variant);

 private:
  NativeStore& store_;
  std::string forcedVariant_;
  bool started_ = false;
  std::atomic<bool> hasUserId_ = false;
  std::atomic<bool> hasLanguage_ = false;
};

}  // namespace lorvane::desktop
