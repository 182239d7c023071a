#include "server/http/http_listener.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>

#include "server/http/connection.h"

namespace lorvane::server {
namespace {

constexpr std::size_t MaxBodyBytes = 64 * 1024;
constexpr int HttpPayloadTooLarge = 413;
constexpr int HttpUnsupportedMediaType = 415;
// For the whole request, however it trickles in, and then for the whole answer, however slowly it is taken.
constexpr auto RequestLimit = std::chrono::seconds(10);
constexpr auto AnswerLimit = std::chrono::seconds(10);
// For the process's other files: the database, the game's own.
constexpr int SpareFiles = 128;
constexpr int AcceptsAtOnce = 64;
constexpr auto AcceptPause = std::chrono::milliseconds(100);

std::string HttpDate() {
  static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", Days[utc.tm_wday], utc.tm_mday,
                     Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// The library would unpack a compressed body without any limit, and the game never sends one.
httplib::Server::HandlerResponse RefuseCompressed(const httplib::Request& in, httplib::Response& out) {
  if (!in.has_header("Content-Encoding")) return httplib::Server::HandlerResponse::Unhandled;
  out.status = HttpUnsupportedMediaType;
  return httplib::Server::HandlerResponse::Handled;
}

std::string PeerOf(const sockaddr_storage& address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* bytes = &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
  if (address.ss_family == AF_INET6) bytes = &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
  inet_ntop(address.ss_family, bytes, text.data(), text.size());
  return text.data();
}

}  // namespace

// Gathers each connection's request on one thread, without waiting on any client, and hands the whole request
// to a worker, which writes the answer and hands it back; the same thread sends it and closes the connection.
// A client that has not sent all of its request, or taken all of its answer, by the deadline is dropped, so
// that neither a silent, a trickling nor a slowly reading one holds anything for long.
class HttpListener::Engine final : public httplib::Server {
 public:
  Engine(HttpListener::Handler handler, const ListenOptions& options)
      : handler_(std::move(handler)),
        workers_(static_cast<std::size_t>(options.Threads)),
        capacity_(std::max(1, std::min(options.MaxConnections, OpenFilesAllowed() - SpareFiles))),
        perPeer_(options.ConnectionsPerPeer) {
    set_payload_max_length(MaxBodyBytes);
    set_pre_routing_handler(RefuseCompressed);
    set_error_handler(HandlerWithResponse(
        [this](const httplib::Request& in, httplib::Response& out) { return Refusal(in, out); }));
    // The library's own options would let two servers share a port without a word.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const auto answer = [this](const httplib::Request& in, httplib::Response& out) { Answer(in, out); };
    Get(".*", answer);
    Post(".*", answer);
  }

  ~Engine() override {
    workers_.shutdown();
    for (const auto& connection : finished_) close(connection->socket());
    for (const socket_t socket : withheld_) close(socket);
    if (svr_sock_ != INVALID_SOCKET) close(svr_sock_.exchange(INVALID_SOCKET));
    close(wake_);
    close(poller_);
  }

  // Answers the port, or a negative number.
  int Bind(const std::string& host, int port) {
    if (port == 0) {
      port = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
      port = -1;
    }
    if (port < 0) return port;
    // The library queues only five waiting connections; the sixth would retry a second later.
    ::listen(svr_sock_, SOMAXCONN);
    fcntl(svr_sock_, F_SETFL, fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
    Watch(svr_sock_);
    Watch(wake_);
    return port;
  }

  // Until Stop.
  void Gather() {
    std::array<epoll_event, 64> events{};
    for (;;) {
      const int count = epoll_wait(poller_, events.data(), events.size(), Patience());
      for (int i = 0; i < count; ++i) {
        const int socket = events[i].data.fd;
        if (socket == wake_) {
          if (TakeFinished()) continue;
          while (!waiting_.empty()) Drop(waiting_, waiting_.begin());
          while (!sending_.empty()) Drop(sending_, sending_.begin());
          return;
        }
        if (socket == svr_sock_) {
          Accept();
        } else if (const auto found = bySocket_.find(socket); found != bySocket_.end()) {
          if (found->second.Sending) {
            Send(found->second.At);
          } else {
            Receive(found->second.At);
          }
        }
      }
      for (Waiting* connections : {&waiting_, &sending_}) {
        while (!connections->empty() && connections->front()->Deadline() <= Clock::now())
          Drop(*connections, connections->begin());
      }
      if (acceptResumes_ && *acceptResumes_ <= Clock::now()) {
        acceptResumes_.reset();
        Watch(svr_sock_, EPOLL_CTL_MOD);
      }
    }
  }

  void Stop() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    stopped_.notify_all();
    Wake();
  }

 private:
  using Clock = Connection::Clock;
  // In the order of their deadlines.
  using Waiting = std::list<std::unique_ptr<Connection>>;
  struct Place {
    Waiting::iterator At;
    bool Sending = false;
  };

  static int OpenFilesAllowed() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
  }

  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
  }

  // Sends the answers that workers have written; false once stopping.
  bool TakeFinished() {
    std::uint64_t wakes = 0;
    [[maybe_unused]] const auto read = ::read(wake_, &wakes, sizeof wakes);
    std::vector<std::unique_ptr<Connection>> finished;
    {
      const std::scoped_lock lock(mutex_);
      if (stopping_) return false;
      finished.swap(finished_);
    }
    for (auto& connection : finished) {
      if (connection->IsMuted()) {
        withheld_.push_back(connection->socket());
        const std::scoped_lock lock(mutex_);
        Release(connection->Peer());
        continue;
      }
      connection->Answered(Clock::now() + AnswerLimit);
      const socket_t socket = connection->socket();
      sending_.push_back(std::move(connection));
      bySocket_[socket] = {std::prev(sending_.end()), true};
      // Most answers go at once; the rest wait for the client to take them.
      if (sending_.back()->Send() == Connection::Sent::Partly) {
        Watch(socket, EPOLL_CTL_ADD, EPOLLOUT);
      } else {
        Drop(sending_, std::prev(sending_.end()));
      }
    }
    return true;
  }

  void Watch(int socket, int operation = EPOLL_CTL_ADD, std::uint32_t events = EPOLLIN) {
    epoll_event event{.events = events, .data = {.fd = socket}};
    epoll_ctl(poller_, operation, socket, &event);
  }

  // Until the oldest waiting connection's deadline, or until accepting resumes.
  int Patience() const {
    std::optional<Clock::time_point> next = acceptResumes_;
    for (const Waiting* connections : {&waiting_, &sending_}) {
      if (!connections->empty())
        next = std::min(next.value_or(Clock::time_point::max()), connections->front()->Deadline());
    }
    if (!next) return -1;
    return static_cast<int>(std::max<std::int64_t>(
        0, std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count()));
  }

  void Accept() {
    for (int i = 0; i < AcceptsAtOnce; ++i) {
      sockaddr_storage address{};
      socklen_t length = sizeof address;
      const int socket =
          accept4(svr_sock_, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        if (errno == ECONNABORTED || errno == EINTR) continue;
        if (errno == EMFILE || errno == ENFILE) MakeRoom();
        return;
      }
      std::string peer = PeerOf(address);
      if (!Admit(peer)) {
        close(socket);
        continue;
      }
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      waiting_.push_back(std::make_unique<Connection>(socket, std::move(peer), Clock::now() + RequestLimit));
      bySocket_[socket] = {std::prev(waiting_.end())};
      Watch(socket);
    }
  }

  // Out of files, the oldest waiting connection gives up its place; without one, accepting pauses.
  void MakeRoom() {
    if (!waiting_.empty()) {
      Drop(waiting_, waiting_.begin());
    } else {
      acceptResumes_ = Clock::now() + AcceptPause;
      epoll_event none{.events = 0, .data = {.fd = svr_sock_}};
      epoll_ctl(poller_, EPOLL_CTL_MOD, svr_sock_, &none);
    }
  }

  // Counts the connection in, unless its peer holds its share; when the server is full, the oldest waiting
  // connection gives up its place.
  bool Admit(const std::string& peer) {
    std::unique_lock lock(mutex_);
    if (const auto held = open_.find(peer); held != open_.end() && held->second >= perPeer_) return false;
    if (opened_ >= capacity_) {
      if (waiting_.empty()) return false;
      lock.unlock();
      Drop(waiting_, waiting_.begin());
      lock.lock();
    }
    ++open_[peer];
    ++opened_;
    return true;
  }

  // Called with the lock held.
  void Release(const std::string& peer) {
    if (const auto held = open_.find(peer); held != open_.end() && --held->second == 0) open_.erase(held);
    --opened_;
  }

  void Receive(Waiting::iterator waiting) {
    switch ((*waiting)->Receive()) {
      case Connection::Gathered::Partly: return;
      case Connection::Gathered::Gone: Drop(waiting_, waiting); return;
      case Connection::Gathered::Whole: break;
    }
    const socket_t socket = (*waiting)->socket();
    epoll_ctl(poller_, EPOLL_CTL_DEL, socket, nullptr);
    bySocket_.erase(socket);
    // Back in finished_ once answered. A pointer keeps the task small enough to need no memory of its own.
    Connection* connection = waiting->release();
    waiting_.erase(waiting);
    workers_.enqueue([this, connection] { Serve(*connection); });
  }

  void Send(Waiting::iterator sending) {
    if ((*sending)->Send() != Connection::Sent::Partly) Drop(sending_, sending);
  }

  // Closes the connection and counts it out.
  void Drop(Waiting& connections, Waiting::iterator connection) {
    const socket_t socket = (*connection)->socket();
    epoll_ctl(poller_, EPOLL_CTL_DEL, socket, nullptr);
    close(socket);
    bySocket_.erase(socket);
    {
      const std::scoped_lock lock(mutex_);
      Release((*connection)->Peer());
    }
    connections.erase(connection);
  }

  void Serve(Connection& connection) {
    bool closed = false;
    const httplib::Request* parsed = nullptr;
    process_request(connection, true, closed, [&](httplib::Request& request) {
      const std::scoped_lock lock(mutex_);
      parsed = &request;
      serving_[parsed] = &connection;
    });

    {
      const std::scoped_lock lock(mutex_);
      serving_.erase(parsed);
      // Sent, and freed, on the thread that made it.
      finished_.emplace_back(&connection);
    }
    Wake();
  }

  Connection* ConnectionOf(const httplib::Request& in) {
    const std::scoped_lock lock(mutex_);
    const auto found = serving_.find(&in);
    return found == serving_.end() ? nullptr : found->second;
  }

  // Every answer is dated, also the refusals that the library makes by itself.
  httplib::Server::HandlerResponse Refusal(const httplib::Request& in, httplib::Response& out) {
    if (const Connection* connection = ConnectionOf(in); connection && connection->IsOversized()) {
      out.status = HttpPayloadTooLarge;
    }
    if (!out.has_header("Date")) out.set_header("Date", HttpDate());
    return httplib::Server::HandlerResponse::Unhandled;
  }

  void Answer(const httplib::Request& in, httplib::Response& out) {
    // The library's own limit holds only for a body that announces its length.
    if (in.body.size() > MaxBodyBytes) {
      out.status = HttpPayloadTooLarge;
      return;
    }

    Connection& connection = *ConnectionOf(in);
    const Response response = handler_({in.method, in.target, connection.Headers(), in.body});
    if (response.Withheld) connection.Mute();
    if (response.Delay.count() > 0) {
      std::unique_lock lock(mutex_);
      stopped_.wait_for(lock, response.Delay, [this] { return stopping_; });
    }
    out.status = response.Status;
    out.set_header("Date", HttpDate());
    out.set_content(response.Body, response.ContentType);
  }

  HttpListener::Handler handler_;
  httplib::ThreadPool workers_;
  const int capacity_;
  const int perPeer_;
  const int poller_ = epoll_create1(EPOLL_CLOEXEC);
  const int wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

  // The gathering thread's own.
  Waiting waiting_;
  Waiting sending_;
  std::unordered_map<socket_t, Place> bySocket_;
  std::vector<socket_t> withheld_;
  std::optional<Clock::time_point> acceptResumes_;

  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, int> open_;
  int opened_ = 0;
  std::map<const httplib::Request*, Connection*> serving_;
  std::vector<std::unique_ptr<Connection>> finished_;
};

HttpListener::HttpListener(Handler handler, const ListenOptions& options)
    : engine_(std::make_unique<Engine>(std::move(handler), options)) {
  const int port = engine_->Bind(options.Host, options.Port);
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.Host, options.Port));
  // An IPv6 address is bracketed, to tell it from the port.
  const bool bracketed = options.Host.find(':') != std::string::npos;
  url_ = fmt::format("http://{}:{}", bracketed ? fmt::format("[{}]", options.Host) : options.Host, port);

  gatherer_ = std::thread([this] { engine_->Gather(); });
}

HttpListener::~HttpListener() {
  engine_->Stop();
  gatherer_.join();
}

}  // namespace lorvane::server
