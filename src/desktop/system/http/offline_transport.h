// The network of a game that is told to do without one.
#pragma once

#include "platform/http.h"

namespace lorvane::desktop {

class OfflineTransport final : public platform::IHttpTransport {
 public:
  Task<platform::HttpResponse> SendAsync(platform::HttpRequest, CancellationToken) override {
    throw platform::HttpError("The game is offline");
    co_return {};
  }
};

}  // namespace lorvane::desktop
