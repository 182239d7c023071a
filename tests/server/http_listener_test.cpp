/*
 * Tests HttpListener over real loopback connections. A raw socket client sends requests that a
 * proper HTTP library would not send, or reads far too slowly, while httplib plays the ordinary
 * client. The fixture's listener has a single worker and echoes the body, except for one path with
 * a huge answer, so a blocked worker shows as a timeout for the next client.
 */
#include "server/http/http_listener.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/server/slow_clients.h"

namespace lorvane::server {
namespace {

// Far more than the kernel holds for a client that does not read.
constexpr std::size_t LargeAnswer = 32 * 1024 * 1024;

// A client on a raw socket, to send and read exactly what the tests need.
class RawClient {
 public:
  explicit RawClient(int port, int receiveBuffer = 0)
      : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Must come before connect, because TCP settles the window scale during the handshake. With 0
    // the system default stays.
    if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot connect");
  }
  // The object owns the descriptor, and a copy would close it a second time.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient() { close(socket_); }

  // The server may close while bytes are still being sent. MSG_NOSIGNAL turns that into an error,
  // which is ignored here, instead of a SIGPIPE that would end the test program.
  void Send(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // What has come within the time given, up to the size given or until the server closes.
  std::string Read(std::size_t most, std::chrono::milliseconds patience) const {
    std::string received;
    const auto end = std::chrono::steady_clock::now() + patience;
    std::string chunk(64 * 1024, '\0');
    while (received.size() < most) {
      // The deadline is set once and each wait gets what is left of it, so data that trickles in
      // cannot stretch the total. Rounding up keeps the last fraction of a millisecond from
      // becoming 0.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd readable{socket_, POLLIN, 0};
      if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
      // Takes no more than was asked for, so later bytes stay in the socket for the next Read.
      const ssize_t count = recv(socket_, chunk.data(), std::min(chunk.size(), most - received.size()), 0);
      // 0 means the server has closed and a negative count is an error; what came before is
      // returned in both cases.
      if (count <= 0) break;
      received.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return received;
  }

 private:
  int socket_;
};

class HttpListenerTest : public testing::Test {
 protected:
  static Response Handle(const Request& request) {
    if (request.Path() == "/large")
      return {.Body = std::string(LargeAnswer, 'x'), .ContentType = "text/plain"};
    return {.Body = request.Body, .ContentType = "text/plain"};
  }

  // One worker, so that whatever holds it holds everyone.
  const HttpListener listener_{Handle, {.Threads = 1}};
  // Read back from the running listener, so it must be declared after it.
  const int port_ = PortOf(listener_.Url());
};

TEST_F(HttpListenerTest, AClientThatReadsSlowlyHoldsNoWorker) {
  // With a receive buffer this small, nearly all of the large answer has to wait on the server's
  // side.
  const RawClient slow(port_, 4096);
  slow.Send("GET /large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  // Gives the only worker time to take up the large answer before the second client comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  httplib::Client other(listener_.Url());
  // If the slow client held the worker, this call would run into the timeout and leave no answer.
  other.set_read_timeout(std::chrono::seconds(3));
  const auto answer = other.Post("/echo", "hello", "text/plain");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "hello");

  // The slow one still gets all of its answer once it reads.
  const std::string received = slow.Read(2 * LargeAnswer, std::chrono::seconds(8));
  EXPECT_TRUE(received.starts_with("HTTP/1.1 200"));
  // The 4 skips the blank line after the headers. Read was allowed twice the size, so surplus
  // bytes would show as well as missing ones.
  EXPECT_EQ(received.substr(received.find("\r\n\r\n") + 4).size(), LargeAnswer);
}

TEST_F(HttpListenerTest, AClientThatExpectsToContinueHearsItOnceItsHeadersAreIn) {
  const RawClient client(port_);
  client.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n");
  constexpr std::string_view Continuing = "HTTP/1.1 100 Continue\r\n\r\n";
  // Asking for exactly this many bytes makes Read return as soon as they are in, without waiting
  // out the two seconds.
  EXPECT_EQ(client.Read(Continuing.size(), std::chrono::seconds(2)), Continuing);

  // The body goes out only now, so the interim answer cannot have been triggered by it.
  client.Send("hello");
  const std::string answer = client.Read(64 * 1024, std::chrono::seconds(2));
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
  // The body must follow the blank line directly and be the last thing sent.
  EXPECT_TRUE(answer.ends_with("\r\n\r\nhello")) << answer;
}

TEST_F(HttpListenerTest, AChunkSizeThatNeverEndsIsRefusedAsTooLarge) {
  const RawClient client(port_);
  client.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  // A chunk starts with its size on a line of its own. This line goes on for a mebibyte without an
  // end, so the listener has to stop by length and not wait for the line break.
  client.Send(std::string(1024 * 1024, 'x'));
  client.Send("\r\n0\r\n\r\n");
  EXPECT_TRUE(client.Read(64 * 1024, std::chrono::seconds(3)).starts_with("HTTP/1.1 413")) << "refused";
}

TEST(HttpListenerAddressTest, ListensOnTheIpv6Loopback) {
  const HttpListener listener([](const Request&) { return Response{.Body = "here"}; }, {.Host = "::1"});
  // An IPv6 address needs brackets in a URL, or its colons would run into the one before the port.
  ASSERT_EQ(listener.Url(), fmt::format("http://[::1]:{}", PortOf(listener.Url())));
  httplib::Client client(listener.Url());
  const auto answer = client.Get("/");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "here");
}

}  // namespace
}  // namespace lorvane::server
