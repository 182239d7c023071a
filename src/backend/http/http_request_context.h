// A request to the web, as a value.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/seconds.h"
#include "platform/http.h"

namespace lorvane::backend {

using platform::HttpMethod;
using platform::HttpPairs;

struct HttpRequestContext {
  HttpMethod Method = HttpMethod::Get;
  // With its query.
  std::string Url;
  std::string Body;
  // In scaled frame time.
  Seconds Timeout{};
  HttpPairs CustomHeaders;
  // The escaped pairs that were appended to the URL.
  HttpPairs CustomQueryString;

  static HttpRequestContext Get(std::string url, Seconds timeout);
  // A repeated header keeps its last value; a repeated query name throws std::invalid_argument.
  static HttpRequestContext Post(std::string url, std::string body, Seconds timeout,
                                 const HttpPairs& headers = {}, const HttpPairs& query = {});
  static HttpRequestContext PostJson(std::string url, std::string body, Seconds timeout,
                                     HttpPairs headers = {}, const HttpPairs& query = {});

  // The request for logs and the journal, with its tokens masked.
  Json::Object Describe() const;
};

// A space becomes "+"; reserved, control and non-ASCII bytes become "%xx".
std::string EscapeUrl(std::string_view text);

}  // namespace lorvane::backend
