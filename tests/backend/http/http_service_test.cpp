/*
 * Requests go through HttpService to a local test server, a TLS server built here or a fake
 * transport, and the tests check what is sent, refused, logged and journalled. HttpRequestContext
 * is tested alone first, since it builds the URL and headers that the service then sends. Failures
 * surface as exceptions from the task and usually also as entries in Log, which a test has to take
 * and count. TakeRequests shows what reached the test server, which tells a refusal before sending
 * from a failed exchange.
 */
#include "backend/http/http_service.h"

#include <atomic>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "backend/user/authentication_network_service.h"
#include "backend/user/user_service.h"
#include "support/backend/backend_test.h"
#include "support/engine/recorder.h"

namespace lorvane::backend {
namespace {

using namespace testing;
using namespace std::string_literals;
using platform::HttpError;

TEST(HttpRequestContextTest, TheQueryIsEscapedAndAppended) {
  const auto urlOf = [](std::string url, const HttpPairs& query) {
    return HttpRequestContext::Post(url, "", 1s, {}, query).Url;
  };
  // Keys are escaped like values, byte by byte in UTF-8 with lower-case hex: "é" is two bytes and
  // gives %c3%a9. A space becomes a plus, while ~, * and - stay as they are.
  EXPECT_EQ(urlOf("u", {{"a", "b c&d"}, {"é", "\r\n~*-\"\x7f"}}), "u?a=b+c%26d&%c3%a9=%0d%0a~*-%22%7f");
  // A URL that already has a query is continued with & instead of a second question mark, and an
  // empty value keeps its equals sign.
  EXPECT_EQ(urlOf("u?x=1", {{"a", ""}}), "u?x=1&a=");
  EXPECT_THROW(urlOf("u", {{"a", "1"}, {"a", "2"}}), std::invalid_argument);
}

TEST(HttpRequestContextTest, TheJsonHeadersWinOverTheCallers) {
  // The caller's text/plain is replaced rather than joined by a second Content-Type.
  EXPECT_EQ(HttpRequestContext::PostJson("u", "", 1s, {{"Content-Type", "text/plain"}}).CustomHeaders,
            (HttpPairs{{"Content-Type", "application/json"}, {"Accept", "application/json"}}));
}

class HttpServiceTest : public BackendTest {
 protected:
  Task<HttpResponseContext> Post(HttpPairs headers = {}, CancellationToken token = {}) {
    return Get<HttpService>().SendAsync(HttpRequestContext::Post(Url() + LoginPath, "{}", 30s, headers),
                                        token);
  }
};

TEST_F(HttpServiceTest, ASilentServerTimesOutInScaledTime) {
  Break(LoginPath, "silent");
  Loop.SetTimeScale(10);
  auto request = Post();

  // The 30s timeout runs in scaled time: 2.9s at scale 10 is 29s, still pending, and 0.2s more
  // makes 31s.
  Advance(2.9s);
  EXPECT_FALSE(request.IsDone());
  EXPECT_THROW(Await(std::move(request), 0.2s), TimeoutException);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("[COMMON_NET_HTTP] The operation has timed out."));
}

TEST_F(HttpServiceTest, ACancelledRequestEndsAtOnceAndOthersGoOn) {
  const CancellationSource leave;
  auto cancelled = Post({}, leave.Token());
  auto other = Post();
  leave.Cancel();

  // The loop has not been stepped since Cancel, so the cancelled task must end within that call.
  // The other request shares the service and must still get its answer.
  EXPECT_TRUE(cancelled.IsCanceled());
  EXPECT_EQ(Await(std::move(other)).StatusCode, 200);
  EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
}

TEST_F(HttpServiceTest, AHeaderCannotSmuggleAnother) {
  // The s suffix makes real strings, so the NUL inside "a\0b" survives; a plain literal would be
  // cut to "a".
  for (const std::string& value : {"a\r\nEvil: 1"s, "a\nb"s, "a\0b"s}) {
    EXPECT_THROW(Await(Post({{"Token", value}})), HttpError);
  }
  EXPECT_THAT(Log.TakeErrors(), SizeIs(3));
  // The bad values are refused before anything goes out, not cleaned and sent.
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(Await(Post({{"Token", ""}})).StatusCode, 200);
}

TEST_F(HttpServiceTest, OnlyHttpsLeavesTheMachine) {
  // Two of these hosts merely begin with the loopback address or carry it as user info before the
  // @, so comparing the start of the URL would let them through.
  for (const char* url :
       {"http://example.invalid/", "http://127.0.0.1.example.invalid/", "http://127.0.0.1@example.invalid/",
        "file:///etc/passwd", "ftp://127.0.0.1/", ""}) {
    auto request = Get<HttpService>().SendAsync(HttpRequestContext::Get(url, 30s), {});
    // Result is read without running the loop, so the refusal must be complete when SendAsync
    // returns.
    EXPECT_THROW(request.Result(), HttpError) << url;
  }
  EXPECT_THAT(Log.TakeErrors(), SizeIs(6));
}

// A TLS server on loopback whose certificate, made on the spot, nobody vouches for.
class SelfSignedServer {
 public:
  SelfSignedServer() : key_(EVP_RSA_gen(2048), EVP_PKEY_free), certificate_(X509_new(), X509_free) {
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(certificate_.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_.get()), 1);
    // The validity runs from a minute ago to an hour ahead, which keeps the dates from being the
    // reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), 3600);
    X509_set_pubkey(certificate_.get(), key_.get());
    X509_NAME* name = X509_get_subject_name(certificate_.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate. Signing comes
    // last because the signature covers the fields set before it.
    X509_set_issuer_name(certificate_.get(), name);
    X509_sign(certificate_.get(), key_.get(), EVP_sha256());

    server_ = std::make_unique<httplib::SSLServer>(certificate_.get(), key_.get());
    server_->Get("/", [this](const httplib::Request&, httplib::Response& out) {
      ++answered_;
      out.set_content("secret", "text/plain");
    });
    // Binding happens here, before the thread starts, so the port is known to Url(). The
    // constructor then waits until the server runs, so the destructor's stop() finds it listening.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  ~SelfSignedServer() {
    server_->stop();
    // The thread uses server_, so it has to end before the members are destroyed; destroying a
    // joinable std::thread would also terminate the program.
    thread_.join();
  }

  std::string Url() const { return fmt::format("https://127.0.0.1:{}/", port_); }
  int Answered() const { return answered_; }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
  std::unique_ptr<X509, decltype(&X509_free)> certificate_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  // Raised on the server's thread and read on the test's, hence atomic.
  std::atomic<int> answered_ = 0;
  int port_ = 0;
};

TEST_F(HttpServiceTest, HttpsRefusesACertificateThatNobodyVouchesFor) {
  SelfSignedServer server;
  EXPECT_THROW(Await(Get<HttpService>().SendAsync(HttpRequestContext::Get(server.Url(), 30s), {})),
               HttpError);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("certificate")));
  // The handshake has to fail before the request is handed over, so the handler never runs.
  EXPECT_EQ(server.Answered(), 0);
}

TEST_F(HttpServiceTest, AnOversizedAnswerIsAnError) {
  // 9 << 20 is 9 MiB of blanks, above the size the service accepts.
  AnswerRaw(LoginPath, std::string(9 << 20, ' '));
  EXPECT_THROW(Await(Post()), HttpError);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("too large")));
}

TEST_F(HttpServiceTest, TheJournalHoldsNoToken) {
  Await(Get<IUserService>().SetUserNameAsync("Marta", {}));
  auto& authentication = Get<AuthenticationNetworkService>();
  Await(authentication.QuickLoginAsync("game", LoginType::Guest, {}));

  const std::string journal = Json::ArrayOf(System.Calls("http", "POST")).Dump();
  // Finding the name and the login first proves that the journal was filled; otherwise the check
  // for the token would pass on an empty one.
  EXPECT_THAT(journal, AllOf(HasSubstr("Marta"), HasSubstr("QuickLogin")));
  EXPECT_THAT(journal, Not(HasSubstr(authentication.GetUserToken())));
}

TEST_F(HttpServiceTest, ADateThatCanBeReadTellsTheClocksOffset) {
  // This transport returns the request's URL as the date header, so each test date is simply
  // passed as a URL.
  struct DatedTransport : platform::IHttpTransport {
    Task<platform::HttpResponse> SendAsync(platform::HttpRequest request, CancellationToken) override {
      return CompletedTask(platform::HttpResponse{.StatusCode = 200, .Headers = {{"date", request.Url}}});
    }
  } transport;
  HttpService http(transport, System.Time, System.Journal);
  Recorder offsets(http.OnServerTimeOffsetUpdated());
  System.Time.SetUtcNow({1994, 11, 15, 8, 13, 0});

  for (const char* date : {"yesterday", "Tue, 15 Nov 1994 08:12:31 GMT", "Sat, 01 Jan 0000 00:00:00 GMT"}) {
    Await(http.SendAsync(HttpRequestContext::Get(date, 1s), {}));
  }
  // The offset is the local clock minus the server's: 08:13:00 less 08:12:31 is 29s. The word and
  // the year 0000 publish nothing, not even a zero.
  EXPECT_THAT(offsets.Values, ElementsAre(29s));
}

}  // namespace
}  // namespace lorvane::backend
