/*
 * Takes a URL apart by hand and refuses with one and the same HttpError whatever does not fit.
 * Parse does the full split. Resolve goes back through Parse when the location names a host, and
 * otherwise copies the current address and replaces only its target. Both pass the target through
 * Escaped, so what they store there is printable ASCII. Authority puts back the brackets and the
 * port that Parse took off.
 */
#include "desktop/system/http/web_address.h"

#include <algorithm>
#include <charconv>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "platform/http.h"

namespace lorvane::desktop {

namespace {

constexpr int MaxPort = 65535;

[[noreturn]] void Malformed() { throw platform::HttpError("Malformed URL"); }

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAlnum(char c) { return IsAlpha(c) || (c >= '0' && c <= '9'); }
bool IsSchemeChar(char c) { return IsAlnum(c) || c == '+' || c == '-' || c == '.'; }
bool IsHostChar(char c) { return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%'; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return lower;
}

// Zero stands for a scheme without a known port. It is also what Port stays at when such a URL
// gives none, so Authority then finds the two equal and writes the host alone.
int DefaultPort(const std::string& scheme) {
  constexpr int Https = 443;
  constexpr int Http = 80;
  return scheme == "https" ? Https : scheme == "http" ? Http : 0;
}

// Whether the text up to "://" names a scheme.
bool HasScheme(std::string_view url) {
  const auto end = url.find("://");
  return end != std::string_view::npos && end > 0 && IsAlpha(url[0]) &&
         std::ranges::all_of(url.substr(0, end), IsSchemeChar);
}

std::string_view WithoutFragment(std::string_view text) { return text.substr(0, text.find('#')); }

// A path and query as they may travel in the request line: spaces and bytes beyond ASCII escaped, and no
// control character at all.
std::string Escaped(std::string_view target) {
  constexpr unsigned char Delete = 0x7f;
  std::string escaped;
  for (const char c : target) {
    // A plain char may be signed; a byte beyond ASCII would then be negative, compare as less than
    // a space and be refused instead of escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte == Delete) Malformed();
    if (byte == ' ' || byte > Delete) {
      // A space becomes %20 and the byte 0xC3 becomes %C3. A '%' goes through unchanged, so text
      // that is already escaped is not escaped twice.
      escaped += fmt::format("%{:02X}", byte);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

}  // namespace

WebAddress WebAddress::Parse(std::string_view url) {
  if (!HasScheme(url)) Malformed();
  WebAddress address;
  const auto schemeEnd = url.find("://");
  address.Scheme = Lower(url.substr(0, schemeEnd));
  const std::string_view rest = WithoutFragment(url.substr(schemeEnd + 3));
  // Without a path or query the search gives npos, which min turns into the length; substr would
  // throw for a start beyond the end. In "example.com?x=1" the authority ends at 11.
  const auto authorityEnd = std::min(rest.find_first_of("/?"), rest.size());
  const std::string_view authority = rest.substr(0, authorityEnd);
  const std::string_view target = rest.substr(authorityEnd);

  // The game never puts credentials in a URL; one that holds some is not to be trusted with them.
  if (authority.find('@') != std::string_view::npos) Malformed();
  std::string_view port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) Malformed();
    address.Host = Lower(authority.substr(1, close - 1));
    in6_addr ignored{};
    // Only the verdict is used, and the text stays the host: "[::1]:8080" leaves "::1" here and
    // "8080" as the port.
    if (inet_pton(AF_INET6, address.Host.c_str(), &ignored) != 1) Malformed();
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) Malformed();
    if (!after.empty()) port = after.substr(1);
  } else {
    const auto colon = std::min(authority.find(':'), authority.size());
    address.Host = Lower(authority.substr(0, colon));
    if (address.Host.empty() || !std::ranges::all_of(address.Host, IsHostChar)) Malformed();
    if (colon < authority.size()) port = authority.substr(colon + 1);
  }

  address.Port = DefaultPort(address.Scheme);
  if (!port.empty()) {
    // The end check refuses "80a", the error covers a number too large for an int, and the range
    // check catches "-1", which from_chars reads without complaint.
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.Port);
    if (error != std::errc() || end != port.data() + port.size() || address.Port < 1 ||
        address.Port > MaxPort)
      Malformed();
  }
  address.Target = Escaped(target.empty() || target.starts_with('?') ? "/" + std::string(target) : target);
  return address;
}

WebAddress WebAddress::Resolve(std::string_view location) const {
  if (HasScheme(location)) return Parse(location);
  if (location.starts_with("//")) return Parse(Scheme + ":" + std::string(location));
  location = WithoutFragment(location);
  // An empty location, or one that was only a fragment, leaves this copy as it is. From
  // "/a/b?x=1", "?y=2" leads to "/a/b?y=2" and "c" to "/a/c".
  WebAddress next = *this;
  if (location.starts_with('/')) {
    next.Target = Escaped(location);
  } else if (location.starts_with('?')) {
    next.Target = std::string(PathOf(Target)) + Escaped(location);
  } else if (!location.empty()) {
    const std::string_view path = PathOf(Target);
    next.Target = std::string(path.substr(0, path.rfind('/') + 1)) + Escaped(location);
  }
  return next;
}

bool WebAddress::IsThisMachine() const {
  in_addr address{};
  if (inet_pton(AF_INET, Host.c_str(), &address) != 1) return Host == "localhost" || Host == "::1";
  return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::string WebAddress::Authority() const {
  const std::string host = Host.find(':') == std::string::npos ? Host : "[" + Host + "]";
  return Port == DefaultPort(Scheme) ? host : fmt::format("{}:{}", host, Port);
}

}  // namespace lorvane::desktop
