// Any bytes, as a URL and as a redirection's Location, give an address that can travel and reads back the
// same, or are refused.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "desktop/system/http/web_address.h"
#include "platform/http.h"

namespace {

using lorvane::desktop::WebAddress;

void Check(const WebAddress& address) {
  // Bytes from 0x80 up fail whether char is signed or not: as negatives they are below the space,
  // otherwise they are above 0x7f. A # would begin a fragment, which is not sent to a server.
  const bool travels =
      std::ranges::all_of(address.Target, [](char c) { return c > ' ' && c < '\x7f' && c != '#'; });
  if (address.Scheme.empty() || address.Host.empty() || !address.Target.starts_with('/') || !travels ||
      address.Port < 0 || address.Port > 65535) {
    std::abort();
  }
  const WebAddress again = WebAddress::Parse(address.Url());
  if (again.Url() != address.Url() || again.Port != address.Port || again.Host != address.Host) std::abort();
}

// Only HttpError counts as a refusal; another exception escapes and ends the run.
template <class Read>
std::optional<WebAddress> Try(Read read) {
  try {
    return read();
  } catch (const lorvane::platform::HttpError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(input), size);
  const std::string_view url = bytes.substr(0, bytes.find('\n'));
  // Without a newline the URL takes all the input, and the clamp keeps substr from throwing for a
  // start past the end. The location is then empty.
  const std::string_view location = bytes.substr(std::min(url.size() + 1, bytes.size()));

  const auto read = Try([&] { return WebAddress::Parse(url); });
  // A fixed address lets the Location be tried even when the URL is refused.
  const auto from = read ? *read : WebAddress::Parse("https://game.example/a/b?c=d");
  if (read) Check(from);
  if (const auto next = Try([&] { return from.Resolve(location); })) Check(*next);
  return 0;
}
