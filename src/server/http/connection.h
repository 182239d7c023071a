// One client's socket, as the HTTP parser reads and writes it. It keeps what the parser forgets: the order
// of the headers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <httplib.h>

namespace lorvane::server {

class Connection final : public httplib::Stream {
 public:
  explicit Connection(socket_t socket);

  std::vector<std::pair<std::string, std::string>> Headers() const;

  // From now on nothing is sent, as if the server had hung.
  void Mute() { muted_ = true; }
  bool IsMuted() const { return muted_; }

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* buffer, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

 private:
  socket_t socket_;
  std::string received_;
  std::size_t consumed_ = 0;
  bool muted_ = false;
};

}  // namespace lorvane::server
