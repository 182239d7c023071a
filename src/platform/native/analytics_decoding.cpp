/*
 * Checks an envelope, then prints it as JSON through its type table and parses that text to get at
 * the payload, so no event kind needs code of its own here.
 */
#include "platform/native/analytics_decoding.h"

#include <vector>

#include <flatbuffers/minireflect.h>

#include "platform/native/analytics_generated.h"

namespace lorvane::platform {

std::optional<DecodedAnalytics> DecodeAnalytics(std::span<const std::uint8_t> buffer) {
  // The span may start at any address, while FlatBuffers reads scalars in place and needs them
  // aligned.
  const std::vector<std::uint8_t> aligned(buffer.begin(), buffer.end());
  flatbuffers::Verifier verifier(aligned.data(), aligned.size());
  if (!analytics::VerifyAnalyticsEventEnvelopeBuffer(verifier)) return std::nullopt;

  // The verifier lets unknown kinds through unread, so they must not be walked.
  const auto kind = analytics::GetAnalyticsEventEnvelope(aligned.data())->payload_type();
  if (kind == analytics::AnalyticsEventPayload::NONE || kind > analytics::AnalyticsEventPayload::MAX) {
    return std::nullopt;
  }

  // Quotes around the field names make the output parseable as JSON.
  flatbuffers::ToStringVisitor json(" ", /*quotes=*/true, "");
  flatbuffers::IterateFlatBuffer(aligned.data(), analytics::AnalyticsEventEnvelopeTypeTable(), &json);
  // If the text does not parse, the kind is still returned.
  return DecodedAnalytics{analytics::EnumNameAnalyticsEventPayload(kind),
                          Json::TryParse(json.s).value_or(Json())["payload"]};
}

}  // namespace lorvane::platform
