// The library's side of events.fbs: EncodeEvent(events::RewardedClosedEventT{.placement = "Regular"}).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/native/events_generated.h"

namespace lorvane::platform {

template <class Event>
std::vector<std::uint8_t> EncodeEvent(Event event) {
  events::EventEnvelopeT envelope;
  // The union's type tag follows from Event, so Event must be a table of that union.
  envelope.payload.Set(std::move(event));
  flatbuffers::FlatBufferBuilder builder;
  builder.Finish(events::EventEnvelope::Pack(builder, &envelope));
  // Copies the bytes out, because the builder frees its buffer on return.
  return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Codes must lie within -128 to 127: 200 would come out as -56.
template <class Code>
constexpr std::int8_t ByteOf(Code code) {
  return static_cast<std::int8_t>(code);
}

}  // namespace lorvane::platform
