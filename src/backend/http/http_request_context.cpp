/*
 * Builds requests as plain values and describes them for logs. Post does the work for PostJson: it
 * escapes the query, appends it to the URL and merges repeated headers. Describe masks tokens in
 * headers and body on a copy, so the request that is sent keeps the real ones.
 */
#include "backend/http/http_request_context.h"

#include <algorithm>

#include <fmt/format.h>

namespace lorvane::backend {

namespace {

constexpr const char* JsonType = "application/json";
constexpr const char* Mask = "***";

auto FindName(HttpPairs& pairs, const std::string& name) {
  return std::ranges::find(pairs, name, &HttpPairs::value_type::first);
}

// Works on the parsed copy of the body. Text that does not parse as JSON is returned unchanged, as
// a single string.
Json MaskedBody(const std::string& body) {
  std::optional<Json> fields = Json::TryParse(body);
  if (!fields) return body;
  for (const char* tokenKey : {"ut", "gt", "at", "ft"}) {
    if (Json* token = fields->Find(tokenKey)) *token = Mask;
  }
  return *std::move(fields);
}

}  // namespace

HttpRequestContext HttpRequestContext::Get(std::string url, Seconds timeout) {
  return {.Url = std::move(url), .Timeout = timeout};
}

HttpRequestContext HttpRequestContext::Post(std::string url, std::string body, Seconds timeout,
                                            const HttpPairs& headers, const HttpPairs& query) {
  HttpRequestContext request{
      .Method = HttpMethod::Post, .Url = std::move(url), .Body = std::move(body), .Timeout = timeout};
  for (const auto& [name, value] : query) {
    // Earlier names are stored escaped, so the new one must be escaped before the comparison.
    if (FindName(request.CustomQueryString, EscapeUrl(name)) != request.CustomQueryString.end()) {
      throw std::invalid_argument("The query names \"" + name + "\" twice");
    }
    const auto& pair = request.CustomQueryString.emplace_back(EscapeUrl(name), EscapeUrl(value));
    // Looked up afresh for each pair, since the first one may have added the "?". From "/a", the
    // pairs q="b c" and r="1" give "/a?q=b+c&r=1".
    const char separator = request.Url.find('?') == std::string::npos ? '?' : '&';
    request.Url += separator + pair.first + '=' + pair.second;
  }
  for (const auto& header : headers) {
    // Names are compared with their letter case, so "accept" and "Accept" remain two headers. A
    // replaced header keeps its earlier place in the list.
    const auto earlier = FindName(request.CustomHeaders, header.first);
    if (earlier == request.CustomHeaders.end()) {
      request.CustomHeaders.push_back(header);
    } else {
      *earlier = header;
    }
  }
  return request;
}

HttpRequestContext HttpRequestContext::PostJson(std::string url, std::string body, Seconds timeout,
                                                HttpPairs headers, const HttpPairs& query) {
  // Appended after the caller's headers, so that these values win in Post, where the last one
  // counts.
  headers.emplace_back("Accept", JsonType);
  headers.emplace_back("Content-Type", JsonType);
  return Post(std::move(url), std::move(body), timeout, headers, query);
}

Json::Object HttpRequestContext::Describe() const {
  Json::Object headers;
  for (const auto& [name, value] : CustomHeaders) {
    // Goes by the end of the name, with its letter case: a header must end in "Token" for its
    // value to be masked.
    headers.emplace_back(name, name.ends_with("Token") ? Mask : value);
  }
  return {{"url", Url}, {"headers", std::move(headers)}, {"body", MaskedBody(Body)}};
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view Reserved = R"(@&;:<>=?'/\!#%+$,{}|^[]"`)";
  std::string escaped;
  for (const char letter : text) {
    // Without the cast, a byte above 127 could be negative where char is signed, and would not
    // format as two hex digits. The two UTF-8 bytes of "é" become "%c3%a9".
    const auto byte = static_cast<unsigned char>(letter);
    if (byte < ' ' || byte > '~' || Reserved.find(letter) != std::string_view::npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      // A real plus sign is reserved and has become "%2b" by now, so the two stay distinct: "a+b
      // c" gives "a%2bb+c". The percent sign is reserved too, so text must be escaped only once.
      escaped += letter == ' ' ? '+' : letter;
    }
  }
  return escaped;
}

}  // namespace lorvane::backend
