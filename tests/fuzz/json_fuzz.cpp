// Any bytes either parse or are refused, and whatever is written parses back to the same text.
#include <cstdint>
#include <cstdlib>

#include "engine/core/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using lorvane::Json;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string written = Json::TryParse(bytes).value_or(Json(bytes)).Dump();
  if (Json::Parse(written).Dump() != written) std::abort();
  return 0;
}
