// One request, made with blocking calls on a thread of its own, that the main thread can abandon at any
// moment without waiting for it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "desktop/system/http/web_address.h"
#include "platform/http.h"

namespace lorvane::desktop {

class HttpExchange {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  // Throws HttpError unless the URL is HTTPS, or plain HTTP to this machine.
  explicit HttpExchange(platform::HttpRequest request);
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  const std::string& Url() const { return request_.Url; }

  // On the worker: makes the request, following redirections, and keeps the outcome.
  void Run();
  // Ends the exchange with this failure, if it has not ended.
  void Fail(const std::string& reason);

  // From any thread: the exchange ends soon with an error, unless it has ended. A name lookup cannot be
  // interrupted, but whatever follows it is not done.
  void Abandon();

  bool HasFinished() const;
  // Answers whether it has finished by then.
  bool WaitUntilFinished(Deadline deadline) const;
  // Until it has finished or is only looking up a name, which touches nothing that the process tears down.
  void WaitUntilIdle(Deadline deadline) const;

  // Once it has finished: the response, or throws HttpError.
  platform::HttpResponse TakeOutcome();

 private:
  platform::HttpResponse Follow();
  platform::HttpResponse Send(const WebAddress& address, const platform::HttpPairs& headers);
  platform::HttpResponse SendTo(const WebAddress& address, const std::string& ip,
                                const platform::HttpPairs& headers);
  // Brackets the work that needs the network library, which an abandonment cuts short.
  void Enter();
  bool IsAbandoned() const;
  void Leave();
  void Watch(int socket);

  const platform::HttpRequest request_;
  const WebAddress address_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool abandoned_ = false;
  bool busy_ = false;
  // A duplicate of the socket in use, so that shutting it down can never reach another file.
  int socket_ = -1;
  bool finished_ = false;
  std::optional<platform::HttpResponse> response_;
  std::string failure_;
};

}  // namespace lorvane::desktop
