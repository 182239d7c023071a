// The lorvane-server program, run as a process of its own, which a test can kill as a crash would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace lorvane::server {

class ServerProcess {
 public:
  // Starts it on a free loopback port, with these arguments after "--db FILE", and waits until it listens.
  // Throws std::runtime_error if it does not within a few seconds.
  ServerProcess(const std::filesystem::path& database, const std::vector<std::string>& arguments = {});
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  // Stops it as Ctrl-C would.
  ~ServerProcess();

  // Such as "http://127.0.0.1:40123".
  const std::string& Url() const { return url_; }

  // SIGKILL: nothing is flushed or closed on the way out.
  void Kill();

 private:
  void End(int signal);

  pid_t pid_ = -1;
  int output_ = -1;
  std::string url_;
};

}  // namespace lorvane::server
