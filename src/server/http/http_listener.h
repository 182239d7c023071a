// Serves a request handler over HTTP, from threads of its own, for as long as it lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/exchange.h"

namespace lorvane::server {

struct ListenOptions {
  std::string Host = "127.0.0.1";
  // Zero takes any free port.
  int Port = 0;
  // That answer whole requests; any number of connections wait for theirs without one.
  int Threads = 4;
  // Open at once, fewer if the process may not open as many files.
  int MaxConnections = 4096;
  // Open at once from one address.
  int ConnectionsPerPeer = 128;
};

class HttpListener {
 public:
  using Handler = std::function<Response(const Request&)>;

  // Throws std::runtime_error when the address cannot be bound.
  HttpListener(Handler handler, const ListenOptions& options);
  ~HttpListener();

  // Such as "http://127.0.0.1:40123".
  const std::string& Url() const { return url_; }

 private:
  class Engine;

  std::unique_ptr<Engine> engine_;
  std::string url_;
  std::thread gatherer_;
};

}  // namespace lorvane::server
