#include "server/http/http_listener.h"

#include <condition_variable>
#include <mutex>

#include <fmt/format.h>
#include <httplib.h>

#include "server/http/connection.h"

namespace lorvane::server {
namespace {

constexpr std::size_t MaxBodyBytes = 64 * 1024;
constexpr int HttpPayloadTooLarge = 413;
constexpr int HttpUnsupportedMediaType = 415;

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

// Every answer is dated, also the refusals that the library makes by itself.
httplib::Server::HandlerResponse DateRefusal(const httplib::Request&, httplib::Response& out) {
  if (!out.has_header("Date")) out.set_header("Date", HttpDate());
  return httplib::Server::HandlerResponse::Unhandled;
}

}  // namespace

// Answers one request on each connection, so that an idle client holds no thread and never delays a stop.
class HttpListener::Engine final : public httplib::Server {
 public:
  Engine(HttpListener::Handler handler, int threads) : handler_(std::move(handler)) {
    new_task_queue = [threads] { return std::make_unique<httplib::ThreadPool>(threads).release(); };
    set_payload_max_length(MaxBodyBytes);
    set_pre_routing_handler(RefuseCompressed);
    set_error_handler(HandlerWithResponse(DateRefusal));
    set_tcp_nodelay(true);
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
    for (const socket_t socket : withheld_) close(socket);
  }

  // Answers the port, or a negative number.
  int Bind(const std::string& host, int port) {
    if (port == 0) {
      port = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
      port = -1;
    }
    // The library queues only five waiting connections; the sixth would retry a second later.
    if (port > 0) ::listen(svr_sock_, SOMAXCONN);
    return port;
  }

  void Stop() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    stopped_.notify_all();
    stop();
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    Connection connection(socket);
    bool closed = false;
    const httplib::Request* parsed = nullptr;
    const bool answered = process_request(connection, true, closed, [&](httplib::Request& request) {
      const std::scoped_lock lock(mutex_);
      parsed = &request;
      connections_[parsed] = &connection;
    });

    const std::scoped_lock lock(mutex_);
    connections_.erase(parsed);
    if (connection.IsMuted()) {
      withheld_.push_back(socket);
    } else {
      close(socket);
    }
    return answered;
  }

  void Answer(const httplib::Request& in, httplib::Response& out) {
    // The library's own limit holds only for a body that announces its length.
    if (in.body.size() > MaxBodyBytes) {
      out.status = HttpPayloadTooLarge;
      return;
    }

    std::unique_lock lock(mutex_);
    Connection& connection = *connections_.at(&in);
    lock.unlock();

    const Response response = handler_({in.method, in.target, connection.Headers(), in.body});
    if (response.Withheld) connection.Mute();
    if (response.Delay.count() > 0) {
      lock.lock();
      stopped_.wait_for(lock, response.Delay, [this] { return stopping_; });
    }
    out.status = response.Status;
    out.set_header("Date", HttpDate());
    out.set_content(response.Body, response.ContentType);
  }

  HttpListener::Handler handler_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<const httplib::Request*, Connection*> connections_;
  std::vector<socket_t> withheld_;
};

HttpListener::HttpListener(Handler handler, const ListenOptions& options)
    : engine_(std::make_unique<Engine>(std::move(handler), options.Threads)) {
  const int port = engine_->Bind(options.Host, options.Port);
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.Host, options.Port));
  url_ = fmt::format("http://{}:{}", options.Host, port);

  acceptor_ = std::thread([this] { engine_->listen_after_bind(); });
  // A stop that came before the thread was running would be missed.
  while (!engine_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  engine_->Stop();
  acceptor_.join();
}

}  // namespace lorvane::server
