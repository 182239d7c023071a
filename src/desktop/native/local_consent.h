// The desktop's consent: not asked for unless a setting says so, and remembered once given or refused.
#pragma once

#include "desktop/native/native_store.h"
#include "desktop/native/outbox.h"
#include "desktop/native/placeholders.h"

namespace lorvane::inline foundation {
class Settings;
}

namespace lorvane::desktop {

class LocalConsent {
 public:
  LocalConsent(Outbox& outbox, Placeholders& placeholders, NativeStore& store, const Settings& settings);

  // Announces what the settings make different from the usual.
  void Start();
  platform::ConsentStatus Status() const;
  platform::PrivacyOptionsStatus PrivacyOptions() const;
  void ShowForm();

 private:
  void Answer(bool accepted);

  Outbox& outbox_;
  Placeholders& placeholders_;
  NativeStore& store_;
  bool required_;
  bool privacyOptionsRequired_;
  bool trackingAuthorized_;
  Subscription form_;
};

}  // namespace lorvane::desktop
