#include "desktop/system/http/http_client_transport.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/engine/loop_test.h"
#include "support/foundation/temporary_folder.h"

namespace lorvane::desktop {
namespace {

using namespace testing;
using platform::HttpError;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key NewKey() { return {EVP_EC_gen("P-256"), EVP_PKEY_free}; }

// Signed by `issuer`, or by itself without one.
Certificate Issue(EVP_PKEY* key, const char* name, const char* alternative, X509* issuer = nullptr,
                  EVP_PKEY* issuerKey = nullptr) {
  Certificate certificate(X509_new(), X509_free);
  X509* made = certificate.get();
  X509_set_version(made, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(made), std::rand());
  X509_gmtime_adj(X509_getm_notBefore(made), -60);
  X509_gmtime_adj(X509_getm_notAfter(made), 3600);
  X509_set_pubkey(made, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
  X509_set_issuer_name(made, X509_get_subject_name(issuer ? issuer : made));
  X509V3_CTX context;
  X509V3_set_ctx(&context, issuer ? issuer : made, made, nullptr, nullptr, 0);
  const auto extend = [&](int nid, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(made, extension, -1);
    X509_EXTENSION_free(extension);
  };
  if (issuer) {
    extend(NID_subject_alt_name, alternative);
  } else {
    extend(NID_basic_constraints, "critical,CA:TRUE");
    extend(NID_key_usage, "critical,keyCertSign");
  }
  X509_sign(made, issuerKey ? issuerKey : key, EVP_sha256());
  return certificate;
}

// A server on this machine, over TLS with a certificate or plain without one.
class TestServer {
 public:
  TestServer(X509* certificate = nullptr, EVP_PKEY* key = nullptr)
      : server_(certificate ? std::make_unique<httplib::SSLServer>(certificate, key)
                            : std::make_unique<httplib::Server>()) {}
  ~TestServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& Routes() { return *server_; }
  // Once the routes are in place.
  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  std::string Authority() const { return fmt::format("127.0.0.1:{}", port_); }
  std::string Url(const std::string& scheme, const std::string& target = "/") const {
    return fmt::format("{}://{}{}", scheme, Authority(), target);
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

// Takes connections and never answers, until told to look at what the other side did.
class SilentListener {
 public:
  SilentListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(socket_, 4);
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { close(socket_); }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port_); }
  // Whether the next client, once it has sent its request, hangs up within a while.
  bool NextClientHangsUp(const std::function<void()>& meanwhile) const {
    const int client = accept(socket_, nullptr, nullptr);
    std::array<char, 4096> bytes{};
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    recv(client, bytes.data(), bytes.size(), 0);
    meanwhile();
    const bool hungUp = recv(client, bytes.data(), bytes.size(), 0) == 0;
    close(client);
    return hungUp;
  }

 private:
  int socket_;
  int port_ = 0;
};

// The system's store of certificates, for these tests, holds one authority of their own. The environment
// names a proxy, which nothing answers: none is ever used.
class HttpClientTransportTest : public LoopTest {
 protected:
  static constexpr const char* Proxies[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                            "ALL_PROXY"};

  HttpClientTransportTest() {
    const std::filesystem::path file = Folder.Path() / "authority.pem";
    const std::unique_ptr<FILE, decltype(&fclose)> out(fopen(file.c_str(), "w"), fclose);
    PEM_write_X509(out.get(), Authority.get());
    setenv("SSL_CERT_FILE", file.c_str(), 1);
    setenv("SSL_CERT_DIR", Folder.Path().c_str(), 1);
    for (const char* proxy : Proxies) setenv(proxy, "http://127.0.0.1:1", 1);
  }
  ~HttpClientTransportTest() override {
    unsetenv("SSL_CERT_FILE");
    unsetenv("SSL_CERT_DIR");
    for (const char* proxy : Proxies) unsetenv(proxy);
  }

  // Steps a frame each millisecond of real time until the task has ended.
  template <class T>
  T& Settle(Task<T>& task) {
    for (int frames = 0; frames < 30'000 && !task.IsDone(); ++frames) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      StepFrames();
    }
    return task.Result();
  }
  HttpResponse Answer(HttpRequest request) {
    auto task = Transport.SendAsync(std::move(request), {});
    return std::move(Settle(task));
  }
  // Answers the failure's message.
  std::string FailureOf(HttpRequest request) {
    try {
      Answer(std::move(request));
    } catch (const HttpError& error) {
      return error.what();
    }
    return "";
  }

  TemporaryFolder Folder;
  Key AuthorityKey = NewKey();
  Certificate Authority = Issue(AuthorityKey.get(), "Test authority", nullptr);
  Key ServerKey = NewKey();
  Certificate ForThisMachine =
      Issue(ServerKey.get(), "127.0.0.1", "IP:127.0.0.1", Authority.get(), AuthorityKey.get());
  HttpClientTransport Transport;
};

TEST_F(HttpClientTransportTest, OnlyWellFormedUrlsGoAndPlainHttpOnlyToThisMachine) {
  constexpr const char* Malformed = "Malformed URL";
  constexpr const char* Insecure = "Insecure connection not allowed";
  const std::pair<std::string, const char*> refused[] = {
      {"", Malformed},
      {"127.0.0.1/", Malformed},
      {"https:///path", Malformed},
      {"https://user:secret@example.invalid/", Malformed},
      {"https://example.invalid:0/", Malformed},
      {"https://example.invalid:65536/", Malformed},
      {"https://example.invalid:44x/", Malformed},
      {"https://[::1/", Malformed},
      {"https://exa mple.invalid/", Malformed},
      {"https://example.invalid/a\r\nHost: evil", Malformed},
      {std::string("https://example.invalid/\0", 25), Malformed},
      {"http://example.invalid/", Insecure},
      {"http://127.0.0.1.example.invalid/", Insecure},
      {"http://10.0.0.1/", Insecure},
      {"ftp://127.0.0.1/", Insecure},
      {"file:///etc/passwd", Malformed},
  };
  for (const auto& [url, message] : refused) {
    auto request = Transport.SendAsync({.Url = url}, {});
    ASSERT_TRUE(request.IsDone()) << url;
    EXPECT_THROW(
        try { request.Result(); } catch (const HttpError& error) {
          EXPECT_STREQ(error.what(), message) << url;
          throw;
        },
        HttpError);
  }

  TestServer plain;
  plain.Routes().Get(
      "/", [](const httplib::Request&, httplib::Response& out) { out.set_content("here", "text/plain"); });
  plain.Start();
  for (const std::string& host : {"127.0.0.1", "LOCALHOST", "localhost"}) {
    const std::string url = plain.Url("http");
    EXPECT_EQ(Answer({.Url = "http://" + host + url.substr(url.rfind(':'))}).Body, "here") << host;
  }
}

TEST_F(HttpClientTransportTest, TheAnswerIsHandedOverAsTheServerGaveIt) {
  TestServer server(ForThisMachine.get(), ServerKey.get());
  httplib::Request seen;
  server.Routes().Post("/post", [&](const httplib::Request& in, httplib::Response& out) {
    seen = in;
    out.status = 418;
    out.set_header("X-Kettle", "short and stout");
    out.set_content(std::string(8 << 20, 't'), "text/plain");
  });
  server.Routes().Get("/big", [&](const httplib::Request&, httplib::Response& out) {
    out.set_content(std::string((8 << 20) + 1, 'b'), "text/plain");
  });
  server.Start();

  const HttpResponse response = Answer({.Method = HttpMethod::Post,
                                        .Url = server.Url("https", "/post?a=b+c%26d#part"),
                                        .Headers = {{"Token", "t0k"}},
                                        .Body = R"({"uid":"ada"})"});
  EXPECT_EQ(response.StatusCode, 418);
  EXPECT_THAT(response.Headers, Contains(Pair("X-Kettle", "short and stout")));
  EXPECT_EQ(response.Body.size(), 8u << 20);
  EXPECT_EQ(seen.target, "/post?a=b+c%26d");
  EXPECT_EQ(seen.body, R"({"uid":"ada"})");
  EXPECT_EQ(seen.get_header_value("Token"), "t0k");
  EXPECT_EQ(seen.get_header_value("Host"), server.Authority());

  EXPECT_EQ(FailureOf({.Url = server.Url("https", "/big")}), "The response is too large");
}

TEST_F(HttpClientTransportTest, TheServersCertificateMustBeVouchedForAndNameTheHost) {
  const Key strangerKey = NewKey();
  const Certificate stranger = Issue(strangerKey.get(), "Stranger", nullptr);
  const Certificate forAnother = Issue(ServerKey.get(), "elsewhere.invalid", "DNS:elsewhere.invalid",
                                       Authority.get(), AuthorityKey.get());
  const Certificate selfSigned =
      Issue(ServerKey.get(), "127.0.0.1", "IP:127.0.0.1", stranger.get(), strangerKey.get());

  TestServer unknown(selfSigned.get(), ServerKey.get());
  TestServer misnamed(forAnother.get(), ServerKey.get());
  int answered = 0;
  for (TestServer* server : {&unknown, &misnamed}) {
    server->Routes().Get("/", [&](const httplib::Request&, httplib::Response&) { ++answered; });
    server->Start();
  }
  EXPECT_THAT(FailureOf({.Url = unknown.Url("https")}),
              StartsWith("The server's certificate is not trusted"));
  EXPECT_EQ(FailureOf({.Url = misnamed.Url("https")}), "The server's certificate is for another host");
  EXPECT_EQ(answered, 0);
}

TEST_F(HttpClientTransportTest, OnlyAGetFollowsRedirectionsAndOnlyToHttpsFiveAtMost) {
  TestServer server(ForThisMachine.get(), ServerKey.get());
  TestServer plain;
  const auto hop = [&](const httplib::Request& in, httplib::Response& out) {
    const int left = std::stoi(in.matches[1]);
    const std::string next = fmt::format("{}", left - 1);
    // Relative to the path, absolute, and relative to the host.
    const std::string location = left % 3 == 0   ? next
                                 : left % 3 == 1 ? server.Url("https", "/hop/" + next)
                                                 : "/hop/" + next;
    if (left == 0) {
      out.set_content("arrived with " + in.get_header_value("Token"), "text/plain");
    } else {
      out.set_redirect(location, left % 2 == 0 ? 302 : 307);
    }
  };
  server.Routes().Get(R"(/hop/(\d+))", hop);
  server.Routes().Post(R"(/hop/(\d+))", hop);
  server.Routes().Get("/to-plain", [&](const httplib::Request&, httplib::Response& out) {
    out.set_redirect(plain.Url("http", "/"));
  });
  int plainAnswers = 0;
  plain.Routes().Get("/", [&](const httplib::Request&, httplib::Response&) { ++plainAnswers; });
  server.Start();
  plain.Start();

  EXPECT_EQ(Answer({.Url = server.Url("https", "/hop/5"), .Headers = {{"Token", "t"}}}).Body,
            "arrived with t");
  EXPECT_EQ(FailureOf({.Url = server.Url("https", "/hop/6")}), "Too many redirections");
  EXPECT_EQ(FailureOf({.Url = server.Url("https", "/to-plain")}), "Insecure connection not allowed");
  EXPECT_EQ(plainAnswers, 0);

  const HttpResponse posted = Answer({.Method = HttpMethod::Post, .Url = server.Url("https", "/hop/1")});
  EXPECT_EQ(posted.StatusCode, 307);
  EXPECT_THAT(posted.Headers, Contains(Pair("Location", server.Url("https", "/hop/0"))));
}

TEST_F(HttpClientTransportTest, AnAbandonedRequestHangsUpAndNeitherWaitsNorIsWaitedFor) {
  const SilentListener silent;
  const CancellationSource leave;
  auto cancelled = Transport.SendAsync({.Url = silent.Url()}, leave.Token());
  EXPECT_TRUE(silent.NextClientHangsUp([&] { leave.Cancel(); }));
  EXPECT_TRUE(cancelled.IsCanceled());

  // Dropping the task is abandoning it, and so is the transport's end.
  std::optional dropped = Transport.SendAsync({.Url = silent.Url()}, {});
  EXPECT_TRUE(silent.NextClientHangsUp([&] { dropped.reset(); }));
  auto transport = std::make_unique<HttpClientTransport>();
  auto orphan = transport->SendAsync({.Url = silent.Url()}, {});
  EXPECT_TRUE(silent.NextClientHangsUp([&] { transport.reset(); }));
  // Its task, which should not have outlived it, ends without it.
  EXPECT_THROW(Settle(orphan), HttpError);
}

TEST_F(HttpClientTransportTest, LiveAnswersComeInALaterFrameAndPatientOnesInTheNext) {
  TestServer server;
  std::mutex mutex;
  int inside = 0;
  int most = 0;
  std::vector<std::string> order;
  server.Routes().Get(R"(/(\w+))", [&](const httplib::Request& in, httplib::Response& out) {
    {
      const std::scoped_lock lock(mutex);
      most = std::max(most, ++inside);
      order.push_back(in.matches[1]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::scoped_lock lock(mutex);
    --inside;
    out.set_content(in.matches[1], "text/plain");
  });
  server.Start();

  auto live = Transport.SendAsync({.Url = server.Url("http", "/live")}, {});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(live.IsDone());
  EXPECT_EQ(Settle(live).Body, "live");

  HttpClientTransport patient([](std::string_view) { return Seconds(30); });
  order.clear();
  std::vector<Task<HttpResponse>> requests;
  for (const char* name : {"first", "second", "third"}) {
    requests.push_back(patient.SendAsync({.Url = server.Url("http", std::string("/") + name)}, {}));
  }
  StepFrames();
  for (auto& request : requests) EXPECT_TRUE(request.IsDone());
  EXPECT_THAT(order, ElementsAre("first", "second", "third"));
  EXPECT_EQ(most, 1);
}

}  // namespace
}  // namespace lorvane::desktop
