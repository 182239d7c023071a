// Putting text into addresses.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::inline foundation {

// All but letters, digits and "-._~" becomes "%XX", a space included.
std::string PercentEncode(std::string_view text);

// An empty subject is left out.
std::string MailtoUrl(std::string_view recipient, std::string_view subject, std::string_view body);

}  // namespace lorvane::inline foundation
