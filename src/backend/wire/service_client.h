// A call to a backend service: a JSON POST, answered by an envelope with a status and a result.
#pragma once

#include <stdexcept>
#include <string>

#include "backend/wire/endpoints.h"
#include "backend/wire/text_form.h"
#include "backend/wire/wire.h"
#include "engine/core/task.h"
#include "platform/http.h"

namespace lorvane::backend {

class HttpService;

enum class ResponseBaseStatus {
  Ok = 1,
  GameIdNotFound = 2,
  UserNotFound = 3,
  Error = 4,
  ResourceNotFound = 5,
  InvalidParameter = 6,
  UnknownError = 99,
};

// The envelope's status was not Ok.
class ResponseErrorException : public std::runtime_error {
 public:
  explicit ResponseErrorException(ResponseBaseStatus status);

  ResponseBaseStatus Status() const { return status_; }

 private:
  ResponseBaseStatus status_;
};

// The query of a call, by which the server's logs are sorted.
platform::HttpPairs GetGameIdTag(const std::string& gameId);
platform::HttpPairs GetGameIdAndSeasonIdTags(const std::string& gameId, int seasonId);

struct ServiceConfig {
  std::string EndpointBaseUrl;
  // The name and version of the client's package, if it tells them.
  platform::HttpPairs VersionHeader;
  // Asked at each call; it throws when there is no token. Without it, calls are anonymous.
  Callback<std::string()> UserToken;
  Seconds Timeout = ResponseTimeout;

  std::string ToString() const {
    return TextForm()("EndpointBaseUrl", EndpointBaseUrl)("ResponseTimeout", Timeout);
  }
};

class ServiceClient {
 public:
  ServiceClient(HttpService& http, ServiceConfig config) : http_(http), config_(std::move(config)) {}

  // Throws what HttpService throws, JsonError for an unreadable answer, and ResponseErrorException.
  template <class Response>
  Task<Response> Call(std::string path, platform::HttpPairs tags, Json::Object request,
                      CancellationToken token) const {
    co_return FromJson<Response>(co_await Post(std::move(path), std::move(tags), std::move(request), token));
  }

 private:
  Task<JsonReader> Post(std::string path, platform::HttpPairs tags, Json request,
                        CancellationToken token) const;

  HttpService& http_;
  ServiceConfig config_;
};

}  // namespace lorvane::backend
