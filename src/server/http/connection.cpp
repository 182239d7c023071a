#include "server/http/connection.h"

#include <array>
#include <string_view>

#include "engine/text/utf8.h"

namespace lorvane::server {
namespace {

constexpr timeval IdleLimit{.tv_sec = 5};
// Far above any request that would be accepted, so that an oversized one is still read and refused.
constexpr std::size_t MaxReceivedBytes = 4 * 1024 * 1024;
constexpr std::string_view LineEnd = "\r\n";

}  // namespace

Connection::Connection(socket_t socket) : socket_(socket) {
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &IdleLimit, sizeof IdleLimit);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &IdleLimit, sizeof IdleLimit);
}

std::vector<std::pair<std::string, std::string>> Connection::Headers() const {
  std::vector<std::pair<std::string, std::string>> headers;
  std::string_view rest = received_;
  for (auto end = rest.find(LineEnd); end != std::string_view::npos;) {
    rest.remove_prefix(end + LineEnd.size());
    end = rest.find(LineEnd);
    const std::string_view line = rest.substr(0, end);
    if (line.empty()) break;
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      headers.emplace_back(line.substr(0, colon), utf8::Trim(line.substr(colon + 1)));
    }
  }
  return headers;
}

ssize_t Connection::read(char* buffer, size_t size) {
  if (consumed_ == received_.size()) {
    if (received_.size() > MaxReceivedBytes) return -1;
    std::array<char, 16 * 1024> chunk;
    const ssize_t count = recv(socket_, chunk.data(), chunk.size(), 0);
    if (count <= 0) return count;
    received_.append(chunk.data(), static_cast<std::size_t>(count));
  }
  const std::size_t count = received_.copy(buffer, size, consumed_);
  consumed_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
  return muted_ ? static_cast<ssize_t>(size) : send(socket_, bytes, size, MSG_NOSIGNAL);
}

}  // namespace lorvane::server
