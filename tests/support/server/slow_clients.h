// Connections that hold a server's sockets without ever finishing a request: a third stay silent, a third
// send a login a byte a second, and a third stop halfway through its headers.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

namespace lorvane::server {

class SlowClients {
 public:
  // Connects them all to this port on 127.0.0.1, raising the soft limit on open files if it must.
  // Throws std::runtime_error when one cannot connect.
  SlowClients(int port, int count);
  SlowClients(const SlowClients&) = delete;
  SlowClients& operator=(const SlowClients&) = delete;
  ~SlowClients();

  // How many the server has neither closed nor answered.
  int Held() const;

 private:
  void Trickle(const std::stop_token& stop);

  std::vector<int> sockets_;
  std::vector<int> trickling_;
  std::jthread trickler_;
};

// The port of a URL such as "http://127.0.0.1:40123".
int PortOf(const std::string& url);

}  // namespace lorvane::server
