// Where a request goes, read from its URL.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::desktop {

struct WebAddress {
  // Throws HttpError("Malformed URL") unless the URL is scheme://host[:port][/path][?query]; a fragment is
  // dropped. The scheme and the host come in lower case.
  static WebAddress Parse(std::string_view url);

  // The address that a redirection's Location leads to, absolute or relative to this one.
  WebAddress Resolve(std::string_view location) const;

  // A loopback address, or "localhost".
  bool IsThisMachine() const;
  // As the Host header gives it.
  std::string Authority() const;
  std::string Url() const { return Scheme + "://" + Authority() + Target; }

  std::string Scheme;
  // An IPv6 address without its brackets.
  std::string Host;
  int Port = 0;
  // The path and the query, never empty.
  std::string Target;
};

}  // namespace lorvane::desktop
