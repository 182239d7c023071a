// Standard Base64: padded, with no line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lorvane::inline engine {
namespace base64 {

std::string Encode(std::string_view bytes);
// Nothing when the text is not Base64. White space is ignored.
std::optional<std::string> Decode(std::string_view text);

}  // namespace base64
}  // namespace lorvane::inline engine
