#include "support/server/slow_clients.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lorvane::server {
namespace {

constexpr std::string_view Login =
    "POST /User/Login?tag_game_id=game HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
    "Content-Length: 43\r\n\r\n{\"gid\":\"game\",\"ugid\":\"slow\",\"did\":\"device\"}";
constexpr std::string_view HalfHeader = "POST /User/Login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le";
// Beside the connections, for the test's own files and the clients it times.
constexpr rlim_t SpareFiles = 64;

void AllowOpenFiles(rlim_t wanted) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur >= wanted) return;
  if (limit.rlim_max < wanted) {
    throw std::runtime_error(fmt::format("only {} files may be open, {} are needed", limit.rlim_max, wanted));
  }
  limit.rlim_cur = wanted;
  setrlimit(RLIMIT_NOFILE, &limit);
}

int Connect(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (socket >= 0) close(socket);
    throw std::runtime_error(fmt::format("cannot connect to port {}", port));
  }
  return socket;
}

}  // namespace

SlowClients::SlowClients(int port, int count) {
  AllowOpenFiles(static_cast<rlim_t>(count) + SpareFiles);
  try {
    for (int i = 0; i < count; ++i) {
      const int socket = Connect(port);
      sockets_.push_back(socket);
      if (i % 3 == 1) trickling_.push_back(socket);
      if (i % 3 == 2) send(socket, HalfHeader.data(), HalfHeader.size(), MSG_NOSIGNAL);
    }
  } catch (...) {
    for (const int socket : sockets_) close(socket);
    throw;
  }
  trickler_ = std::jthread([this](const std::stop_token& stop) { Trickle(stop); });
}

SlowClients::~SlowClients() {
  trickler_.request_stop();
  trickler_.join();
  for (const int socket : sockets_) close(socket);
}

int SlowClients::Held() const {
  std::vector<pollfd> polled;
  for (const int socket : sockets_) polled.push_back({socket, POLLIN | POLLRDHUP, 0});
  poll(polled.data(), polled.size(), 0);
  return static_cast<int>(std::ranges::count(polled, 0, &pollfd::revents));
}

void SlowClients::Trickle(const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any tick;
  std::unique_lock lock(mutex);
  for (std::size_t sent = 0; sent < Login.size(); ++sent) {
    for (const int socket : trickling_) send(socket, &Login[sent], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    tick.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
    if (stop.stop_requested()) return;
  }
}

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

}  // namespace lorvane::server
