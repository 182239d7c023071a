/*
 * Turns one serialized FlatBuffers envelope from the native library into one typed event for the
 * game. DispatchEvent aligns and verifies the buffer, then Dispatch picks the payload's table by
 * its kind, and the small readers copy the fields into plain structs that own their strings. Raise
 * runs the handlers before it returns, on the calling thread, so the buffer has to stay valid just
 * for the length of the call. A payload kind that is new to the schema needs a case in Dispatch,
 * or it is dropped silently.
 */
#include "native/bridge/native_events.h"

#include <stdexcept>
#include <vector>

#include "platform/native/events_generated.h"

namespace lorvane::native {
namespace {

namespace schema = platform::events;
using flatbuffers::GetString;

// The cast is unchecked: Table must be the one that payload_type names, which the case labels in
// Dispatch see to. The reference points into the envelope's buffer and must not outlive it.
template <class Table>
const Table& PayloadAs(const schema::EventEnvelope& envelope) {
  if (!envelope.payload()) throw std::invalid_argument("The event has no payload");
  return *static_cast<const Table*>(envelope.payload());
}

template <class Table>
std::string PlacementOf(const schema::EventEnvelope& envelope) {
  return GetString(PayloadAs<Table>(envelope).placement());
}

// The previous status goes first and the current one second; swapped, a listener would see the
// change run backwards.
template <class Status, class Table>
Pair<Status> ChangeOf(const schema::EventEnvelope& envelope) {
  const auto& change = PayloadAs<Table>(envelope);
  return {Status{change.previous_status()}, Status{change.current_status()}};
}

RuntimeError Read(const schema::RuntimeFailedEvent& event) {
  return {GetString(event.error_code()), GetString(event.message())};
}

RewardGrantedPayload Read(const schema::RewardGrantedEvent& event) {
  return {GetString(event.placement()), GetString(event.reward_id()), event.amount()};
}

AdShowFailedPayload Read(const schema::AdShowFailedEvent& event) {
  return {AdFormat{event.format()}, GetString(event.placement()), AdShowFailReason{event.reason()},
          AdCooldownKind{event.cooldown_kind()}, static_cast<std::int64_t>(event.cooldown_remaining_ms())};
}

AdAvailabilityPayload Read(const schema::AdAvailabilityChangedEvent& event) {
  return {AdFormat{event.format()}, event.available()};
}

// Everything is copied out of the buffer before anybody hears of it.
void Dispatch(const schema::EventEnvelope& envelope, const NativeEvents& events) {
  using Kind = schema::EventPayload;
  // Kinds that carry no data are raised without a call to PayloadAs, so a missing payload is no
  // error for them.
  switch (envelope.payload_type()) {
    case Kind::RuntimeReadyEvent: return events.RuntimeReady.Raise();
    case Kind::RuntimeFailedEvent:
      return events.RuntimeFailed.Raise(Read(PayloadAs<schema::RuntimeFailedEvent>(envelope)));
    case Kind::RewardGrantedEvent:
      return events.RewardGranted.Raise(Read(PayloadAs<schema::RewardGrantedEvent>(envelope)));
    case Kind::RewardedClosedEvent:
      return events.RewardedClosed.Raise(PlacementOf<schema::RewardedClosedEvent>(envelope));
    case Kind::InterstitialClosedEvent:
      return events.InterstitialClosed.Raise(PlacementOf<schema::InterstitialClosedEvent>(envelope));
    case Kind::AdShowFailedEvent:
      return events.AdShowFailed.Raise(Read(PayloadAs<schema::AdShowFailedEvent>(envelope)));
    case Kind::ConsentStatusChangedEvent:
      return events.ConsentStatusChanged.Raise(
          ChangeOf<ConsentStatus, schema::ConsentStatusChangedEvent>(envelope));
    case Kind::PrivacyOptionsStatusChangedEvent:
      return events.PrivacyOptionsStatusChanged.Raise(
          ChangeOf<PrivacyOptionsStatus, schema::PrivacyOptionsStatusChangedEvent>(envelope));
    case Kind::AttStatusChangedEvent:
      return events.AttStatusChanged.Raise(ChangeOf<AttStatus, schema::AttStatusChangedEvent>(envelope));
    case Kind::AdSdkReadyEvent: return events.AdSdkReady.Raise();
    case Kind::AdAvailabilityChangedEvent:
      return events.AdAvailabilityChanged.Raise(
          Read(PayloadAs<schema::AdAvailabilityChangedEvent>(envelope)));
    case Kind::BannerVisibilityChangedEvent:
      return events.BannerVisibilityChanged.Raise(
          {PayloadAs<schema::BannerVisibilityChangedEvent>(envelope).visible()});
    case Kind::CloudReadyEvent: return events.CloudReady.Raise();
    case Kind::AdClickedEvent:
      // Clicks on other formats end here, as the game has an event for banner clicks alone.
      if (AdFormat{PayloadAs<schema::AdClickedEvent>(envelope).format()} == AdFormat::Banner) {
        events.BannerClicked.Raise();
      }
      return;
    case Kind::RewardedOpenedEvent:
      return events.RewardedOpened.Raise(PlacementOf<schema::RewardedOpenedEvent>(envelope));
    case Kind::InterstitialOpenedEvent:
      return events.InterstitialOpened.Raise(PlacementOf<schema::InterstitialOpenedEvent>(envelope));
    case Kind::NONE: return;
  }
}

}  // namespace

void DispatchEvent(std::span<const std::uint8_t> envelope, const NativeEvents& events) {
  // It is read where it lies, unless its widest fields would be misaligned there.
  std::vector<std::uint8_t> copy;
  // Where the alignment is 8, a buffer at an address ending in hex 4 leaves a remainder of 4 and
  // is copied, while one ending in 8 leaves 0 and is read in place. The vector is declared outside
  // this block because the span points into it until Dispatch returns.
  if (reinterpret_cast<std::uintptr_t>(envelope.data()) % alignof(std::int64_t) != 0) {
    copy.assign(envelope.begin(), envelope.end());
    envelope = copy;
  }
  flatbuffers::Verifier verifier(envelope.data(), envelope.size());
  // The generated accessors follow offsets without checking them, so nothing may be read from the
  // buffer before this has passed.
  if (!schema::VerifyEventEnvelopeBuffer(verifier)) throw std::invalid_argument("The event is malformed");
  Dispatch(*schema::GetEventEnvelope(envelope.data()), events);
}

}  // namespace lorvane::native
