// The one way in which the game speaks HTTP: time-outs, logging and the meaning of status codes.
#pragma once

#include "backend/http/http_errors.h"
#include "backend/http/http_request_context.h"
#include "engine/core/date_time.h"
#include "engine/core/subject.h"
#include "engine/render/sprite.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::platform {
class Journal;
}

namespace lorvane::backend {

using HttpResponseContext = platform::HttpResponse;

struct HttpTextureResponseContext {
  Sprite Texture;
  int StatusCode = 0;
};

// A request that fails is logged once and throws TimeoutException, OperationCanceled,
// ServiceUnavailableException or platform::HttpError. Nothing is retried.
class HttpService {
 public:
  HttpService(platform::IHttpTransport& transport, const IClock& clock, const platform::Journal& journal);

  Task<HttpResponseContext> SendAsync(HttpRequestContext request, CancellationToken token);
  // Uses only the request's URL and time-out. A body that is no picture is a failure.
  Task<HttpTextureResponseContext> GetTextureAsync(HttpRequestContext request, CancellationToken token);

  // How far the device's clock is ahead of the server's, after each response that has a date.
  Observable<TimeSpan> OnServerTimeOffsetUpdated() const { return serverTimeOffset_; }

 private:
  Task<HttpResponseContext> Exchange(HttpRequestContext request, CancellationToken token);
  Task<HttpResponseContext> Transmit(HttpRequestContext request, CancellationToken token);

  platform::IHttpTransport& transport_;
  const IClock& clock_;
  const platform::Journal& journal_;
  Subject<TimeSpan> serverTimeOffset_;
};

}  // namespace lorvane::backend
