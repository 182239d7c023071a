/*
 * Answers consent questions from the stored answer and the settings, and puts up the form that
 * changes that answer. An answer goes to the store first, and an event follows only if the status
 * has changed.
 */
#include "desktop/native/local_consent.h"

#include "foundation/settings/settings.h"
#include "platform/native/event_encoding.h"

namespace lorvane::desktop {
namespace {

using platform::ByteOf;
using platform::ConsentStatus;
using platform::EncodeEvent;
using platform::PrivacyOptionsStatus;
namespace events = platform::events;

constexpr std::string_view ConsentKey = "consent";

}  // namespace

LocalConsent::LocalConsent(Outbox& outbox, Placeholders& placeholders, NativeStore& store,
                           const Settings& settings)
    : outbox_(outbox),
      placeholders_(placeholders),
      store_(store),
      required_(settings.Get<bool>("ad_consent_required")),
      privacyOptionsRequired_(settings.Get<bool>("ad_privacy_options_required")),
      trackingAuthorized_(settings.Get<bool>("ad_tracking_authorized")) {}

void LocalConsent::Start() {
  if (privacyOptionsRequired_) {
    outbox_.Post(
        EncodeEvent(events::PrivacyOptionsStatusChangedEventT{.current_status = ByteOf(PrivacyOptions())}));
  }
  if (trackingAuthorized_) {
    outbox_.Post(EncodeEvent(
        events::AttStatusChangedEventT{.current_status = ByteOf(platform::AttStatus::Authorized)}));
  }
}

ConsentStatus LocalConsent::Status() const {
  // A stored answer outranks the setting, so a player who has accepted or refused is no longer
  // reported as Required.
  if (const auto accepted = store_[ConsentKey].As<bool>()) {
    return *accepted ? ConsentStatus::Obtained : ConsentStatus::Denied;
  }
  return required_ ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

PrivacyOptionsStatus LocalConsent::PrivacyOptions() const {
  return privacyOptionsRequired_ ? PrivacyOptionsStatus::Required : PrivacyOptionsStatus::NotRequired;
}

void LocalConsent::ShowForm() {
  // A second request while the form is up is ignored, so there is one form at a time.
  if (!form_.IsDisposed()) return;
  // The second callback takes the form down without storing anything, which leaves the status as
  // it was.
  form_ =
      placeholders_.ShowConsentForm([this](bool accepted) { Answer(accepted); }, [this] { form_.Dispose(); });
}

void LocalConsent::Answer(bool accepted) {
  form_.Dispose();
  // Status reads the store, so the old value must be taken before Set. Accepting for the first
  // time gives Required to Obtained and an event; accepting again gives none.
  const ConsentStatus previous = Status();
  store_.Set(ConsentKey, accepted);
  if (Status() == previous) return;
  outbox_.Post(EncodeEvent(events::ConsentStatusChangedEventT{.previous_status = ByteOf(previous),
                                                              .current_status = ByteOf(Status())}));
}

}  // namespace lorvane::desktop
