/*
 * Carries out one request on the thread that calls Run, while other threads may wait for it,
 * abandon it or take its outcome. Follow makes one hop per redirection; for each, Send looks up
 * the host and tries its addresses in turn through SendTo. The mutex guards the outcome, the flags
 * and the watched socket, and the condition variable announces the end of the exchange and of each
 * attempt. Abandoning shuts down the socket in use, which wakes the blocked thread.
 */
#include "desktop/system/http/http_exchange.h"

#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <openssl/x509.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lorvane::desktop {

namespace {

using platform::HttpError;
using platform::HttpPairs;

constexpr std::size_t MaxBodySize = 8 << 20;
constexpr int MaxRedirects = 5;
// A connection is given five minutes to open. Past that, an exchange has no time limit of its own: whoever
// waits for it gives up by abandoning it.
constexpr std::chrono::seconds ConnectionTimeout{300};
constexpr std::chrono::hours NoTimeLimit{24};
constexpr const char* Abandoned = "The request was abandoned";

bool IsRedirect(int status) {
  // Other 3xx answers, such as 304, go back to the caller as they are.
  constexpr int Moved = 301, Found = 302, SeeOther = 303, Temporary = 307, Permanent = 308;
  return status == Moved || status == Found || status == SeeOther || status == Temporary ||
         status == Permanent;
}

std::optional<std::string> HeaderOf(const platform::HttpResponse& response, const char* wanted) {
  for (const auto& [name, value] : response.Headers) {
    // Header names ignore case, and the first match wins.
    if (strcasecmp(name.c_str(), wanted) == 0) return value;
  }
  return std::nullopt;
}

// What only the host that the player asked for may see.
bool IsCredential(const std::pair<std::string, std::string>& header) {
  return strcasecmp(header.first.c_str(), "Authorization") == 0 ||
         strcasecmp(header.first.c_str(), "Cookie") == 0;
}

// The host's addresses, in the order in which to try them.
std::vector<std::string> Lookup(const WebAddress& address) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo could list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* first = nullptr;
  const std::string cannot = fmt::format("Could not resolve host: {}", address.Host);
  // This call cannot be interrupted; an abandoned request is noticed in Enter, after it returns.
  if (getaddrinfo(address.Host.c_str(), std::to_string(address.Port).c_str(), &hints, &first) != 0)
    throw HttpError(cannot);
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, &freeaddrinfo);
  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    const void* raw =
        entry->ai_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr);
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (inet_ntop(entry->ai_family, raw, text.data(), text.size())) addresses.emplace_back(text.data());
  }
  if (addresses.empty()) throw HttpError(cannot);
  return addresses;
}

std::string Describe(httplib::Error error, const httplib::SSLClient* secure) {
  if (error != httplib::Error::SSLServerVerification || !secure) return httplib::to_string(error);
  const long result = secure->get_openssl_verify_result();
  if (result == X509_V_OK) return "The server's certificate is for another host";
  return fmt::format("The server's certificate is not trusted: {}", X509_verify_cert_error_string(result));
}

// In these cases no connection was opened, so the server has not seen the request and even a POST
// can go to the next address.
bool MayTryAnotherAddress(httplib::Error error) {
  return error == httplib::Error::Connection || error == httplib::Error::ConnectionTimeout;
}

// Tells Send to move on to the next address. Being an HttpError, the last one leaves like any
// other failure.
struct CouldNotConnect : HttpError {
  using HttpError::HttpError;
};

}  // namespace

HttpExchange::HttpExchange(platform::HttpRequest request)
    : request_(std::move(request)), address_(WebAddress::Parse(request_.Url)) {
  // Checked before Run, so a refused URL causes no lookup and no traffic.
  if (address_.Scheme != "https" && !(address_.Scheme == "http" && address_.IsThisMachine()))
    throw HttpError("Insecure connection not allowed");
}

void HttpExchange::Run() {
  try {
    platform::HttpResponse response = Follow();
    // Locked only once the network work is done, so that Abandon and the waiters are not held up
    // by it.
    const std::scoped_lock lock(mutex_);
    response_ = std::move(response);
    finished_ = true;
    changed_.notify_all();
  } catch (const std::exception& error) {
    // An exception that left a thread's function would end the process. The reason is kept as
    // text, and TakeOutcome throws it again for its caller.
    Fail(error.what());
  }
}

void HttpExchange::Fail(const std::string& reason) {
  const std::scoped_lock lock(mutex_);
  // The first outcome stands: a later failure replaces neither a response nor an earlier reason.
  if (finished_) return;
  failure_ = reason;
  finished_ = true;
  changed_.notify_all();
}

platform::HttpResponse HttpExchange::Follow() {
  WebAddress address = address_;
  HttpPairs headers = request_.Headers;
  for (int redirects = 0;; ++redirects) {
    platform::HttpResponse response = Send(address, headers);
    const auto location = HeaderOf(response, "Location");
    // A POST carries the player's token, which a redirection would hand to another host.
    if (request_.Method != platform::HttpMethod::Get || !IsRedirect(response.StatusCode) || !location)
      return response;
    // Five redirections make six requests at most: if the sixth answer redirects too, the exchange
    // fails.
    if (redirects == MaxRedirects) throw HttpError("Too many redirections");
    // Resolved against the hop just made, not the first URL.
    WebAddress next = address.Resolve(*location);
    if (next.Scheme != "https") throw HttpError("Insecure connection not allowed");
    // Another port counts as another host. The headers carry over from hop to hop, so credentials
    // once dropped stay dropped, even if a later hop returns to the first host.
    if (next.Host != address.Host || next.Port != address.Port) std::erase_if(headers, IsCredential);
    address = std::move(next);
  }
}

platform::HttpResponse HttpExchange::Send(const WebAddress& address, const HttpPairs& headers) {
  const std::vector<std::string> addresses = Lookup(address);
  for (std::size_t index = 0;; ++index) {
    // Entered anew for each address, so a request abandoned between two attempts does not connect
    // again.
    Enter();
    // Leaves however the attempt ends, by a return or an exception. It is made after Enter, which
    // may throw with nothing to leave.
    const struct Busy {
      HttpExchange& exchange;
      ~Busy() { exchange.Leave(); }
    } busy{*this};
    try {
      return SendTo(address, addresses[index], headers);
    } catch (const CouldNotConnect&) {
      // With three addresses, a failure at index 2 is the one reported. Errors of other kinds are
      // not caught here and end the loop at once.
      if (index + 1 == addresses.size()) throw;
    }
  }
}

platform::HttpResponse HttpExchange::SendTo(const WebAddress& address, const std::string& ip,
                                            const HttpPairs& headers) {
  std::unique_ptr<httplib::ClientImpl> client;
  httplib::SSLClient* secure = nullptr;
  if (address.Scheme == "https") {
    auto tls = std::make_unique<httplib::SSLClient>(address.Host, address.Port);
    secure = tls.get();
    client = std::move(tls);
  } else {
    client = std::make_unique<httplib::ClientImpl>(address.Host, address.Port);
  }
  // The name has been looked up; the certificate must still name it.
  client->set_hostname_addr_map({{address.Host, ip}});
  client->set_connection_timeout(ConnectionTimeout);
  client->set_read_timeout(NoTimeLimit);
  client->set_write_timeout(NoTimeLimit);
  client->set_url_encode(false);
  client->set_decompress(false);
  // Follow handles redirections itself, as each hop needs its checks.
  client->set_follow_location(false);
  // Called before the socket connects, so that Abandon can also cut off an attempt that is still
  // connecting.
  client->set_socket_options([this](int socket) { Watch(socket); });

  httplib::Request out;
  out.method = request_.Method == platform::HttpMethod::Post ? "POST" : "GET";
  out.path = address.Target;
  for (const auto& [name, value] : headers) out.headers.emplace(name, value);
  if (!out.has_header("Host")) out.headers.emplace("Host", address.Authority());
  if (request_.Method == platform::HttpMethod::Post) out.body = request_.Body;
  std::string body;
  bool tooLarge = false;
  // Returning false makes httplib stop, and the flag tells that apart from a network failure. A
  // body of exactly 8388608 bytes is accepted.
  out.content_receiver = [&](const char* bytes, std::size_t size, std::uint64_t, std::uint64_t) {
    tooLarge = body.size() + size > MaxBodySize;
    if (!tooLarge) body.append(bytes, size);
    return !tooLarge;
  };

  httplib::Response in;
  httplib::Error error = httplib::Error::Success;
  const bool answered = client->send(out, in, error);
  // The order matters: a refused body and an abandoned socket also make send fail, so these known
  // causes come before httplib's own error.
  if (tooLarge) throw HttpError("The response is too large");
  if (!answered && IsAbandoned()) throw HttpError(Abandoned);
  if (!answered && MayTryAnotherAddress(error)) throw CouldNotConnect(Describe(error, secure));
  if (!answered) throw HttpError(Describe(error, secure));

  platform::HttpResponse response{.StatusCode = in.status, .Body = std::move(body)};
  for (const auto& [name, value] : in.headers) response.Headers.emplace_back(name, value);
  return response;
}

void HttpExchange::Enter() {
  const std::scoped_lock lock(mutex_);
  // Tested and set under one lock: Abandon either stops the attempt here or finds it marked as
  // busy.
  if (abandoned_) throw HttpError(Abandoned);
  busy_ = true;
}

void HttpExchange::Leave() {
  const std::scoped_lock lock(mutex_);
  // This closes only the duplicate made in Watch. SendTo's client is already destroyed, so no
  // longer busy means that httplib has let go.
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
  busy_ = false;
  changed_.notify_all();
}

void HttpExchange::Watch(int socket) {
  const std::scoped_lock lock(mutex_);
  if (socket_ >= 0) close(socket_);
  // A duplicate, because httplib may close its own descriptor at any time and the number could
  // then mean another file. Both refer to the same connection.
  socket_ = fcntl(socket, F_DUPFD_CLOEXEC, 0);
  // Abandon may have come after Enter but before there was a socket to shut down, so it is done
  // here.
  if (abandoned_ && socket_ >= 0) shutdown(socket_, SHUT_RDWR);
}

void HttpExchange::Abandon() {
  const std::scoped_lock lock(mutex_);
  abandoned_ = true;
  // Unlike close, shutdown wakes a thread blocked on the connection. The descriptor stays open
  // until Leave.
  if (socket_ >= 0) shutdown(socket_, SHUT_RDWR);
}

bool HttpExchange::IsAbandoned() const {
  const std::scoped_lock lock(mutex_);
  return abandoned_;
}

bool HttpExchange::HasFinished() const {
  const std::scoped_lock lock(mutex_);
  return finished_;
}

bool HttpExchange::WaitUntilFinished(Deadline deadline) const {
  std::unique_lock lock(mutex_);
  // False means that the deadline passed; the exchange itself goes on.
  return changed_.wait_until(lock, deadline, [this] { return finished_; });
}

void HttpExchange::WaitUntilIdle(Deadline deadline) const {
  std::unique_lock lock(mutex_);
  // During a name lookup the exchange is not busy, so this returns without waiting for the lookup.
  changed_.wait_until(lock, deadline, [this] { return finished_ || !busy_; });
}

platform::HttpResponse HttpExchange::TakeOutcome() {
  const std::scoped_lock lock(mutex_);
  if (!response_) throw HttpError(failure_);
  // Moves the response out, so it is to be taken once, after the exchange has finished.
  return std::move(*response_);
}

}  // namespace lorvane::desktop
