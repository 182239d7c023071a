// The service and its listener together: a running backend.
#pragma once

#include "server/http/http_listener.h"
#include "server/service.h"

namespace lorvane::server {

// Runs a Service behind an HttpListener that hands it every request. The callback keeps this
// object's address, so the object must stay in place; service_ is declared first so that it is
// built before listener_ and destroyed after it.
class LocalServer {
 public:
  LocalServer(const std::filesystem::path& databaseFile, Service::Clock clock,
              const ListenOptions& options = {})
      : service_(databaseFile, std::move(clock)),
        listener_([this](const Request& request) { return service_.Handle(request); }, options) {}

  const std::string& Url() const { return listener_.Url(); }
  Service& Controls() { return service_; }

 private:
  Service service_;
  HttpListener listener_;
};

}  // namespace lorvane::server
