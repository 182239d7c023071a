// The way to the web: one request, one response.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace lorvane::platform {

enum class HttpMethod { Get, Post };

// Headers or query parameters, in the order in which they travel.
using HttpPairs = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpMethod Method = HttpMethod::Get;
  std::string Url;
  HttpPairs Headers;
  std::string Body;
};

struct HttpResponse {
  int StatusCode = 0;
  HttpPairs Headers;
  std::string Body;
};

class HttpError : public std::runtime_error {
 public:
  explicit HttpError(const std::string& message, int statusCode = 0)
      : std::runtime_error(message), statusCode_(statusCode) {}

  // Zero when no response came.
  int StatusCode() const { return statusCode_; }

 private:
  int statusCode_;
};

class IHttpTransport {
 public:
  virtual ~IHttpTransport() = default;

  // Yields whatever the server answers, of any status, and throws HttpError when there is no answer. It has
  // no time limit: cancel the token, or drop the task, to abandon the request.
  virtual Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) = 0;
};

}  // namespace lorvane::platform
