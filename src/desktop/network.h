// The desktop's way to the backend: a server inside the process, one elsewhere, or none.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "backend/wire/endpoints.h"
#include "desktop/system/http/http_client_transport.h"
#include "desktop/system/system.h"

namespace lorvane::server {
class LocalServer;
}

namespace lorvane::desktop {

// Must outlive the containers it is installed in.
class Network final : public platform::IHttpTransport {
 public:
  // `backend` is a URL, "off", or empty for the endpoints of the settings, and failing those a server of the
  // game's own. Unless `live`, the frame after a request waits for its answer.
  Network(System& system, std::string backend, bool live);
  ~Network() override;

  // Binds IHttpTransport and Endpoints.
  void Install(Container& container);

  Task<platform::HttpResponse> SendAsync(platform::HttpRequest request, CancellationToken token) override;
  // Between frames in real time: see HttpClientTransport.
  void MoveOnUntil(std::chrono::steady_clock::time_point until) { transport_.MoveOnUntil(until); }

 private:
  void StartServer();
  void SeedServer();
  Task<> PrepareServerFor(std::string url, CancellationToken token);

  System& system_;
  // No base URL means offline.
  backend::Endpoints endpoints_;
  // The game's clock, as the server's threads may read it.
  std::atomic<std::int64_t> serverTime_;
  std::unique_ptr<server::LocalServer> server_;
  HttpClientTransport transport_;
};

}  // namespace lorvane::desktop
