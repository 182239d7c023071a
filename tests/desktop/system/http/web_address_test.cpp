#include "desktop/system/http/web_address.h"

#include <gmock/gmock.h>

#include "platform/http.h"

namespace lorvane::desktop {
namespace {

TEST(WebAddress, IsReadWithItsDefaultsAndTravelsEscaped) {
  const struct {
    const char* url;
    const char* scheme;
    const char* host;
    int port;
    const char* target;
    const char* authority;
  } cases[] = {
      {"HTTPS://Example.ORG", "https", "example.org", 443, "/", "example.org"},
      {"http://127.0.0.1:8470?a=b+c%26d#top", "http", "127.0.0.1", 8470, "/?a=b+c%26d", "127.0.0.1:8470"},
      {"https://[::1]:443/x y/\xc3\xa9", "https", "::1", 443, "/x%20y/%C3%A9", "[::1]"},
      {"https://[::1]:8443/", "https", "::1", 8443, "/", "[::1]:8443"},
  };
  for (const auto& [url, scheme, host, port, target, authority] : cases) {
    const WebAddress address = WebAddress::Parse(url);
    EXPECT_EQ(address.Scheme, scheme) << url;
    EXPECT_EQ(address.Host, host) << url;
    EXPECT_EQ(address.Port, port) << url;
    EXPECT_EQ(address.Target, target) << url;
    EXPECT_EQ(address.Authority(), authority) << url;
  }
}

TEST(WebAddress, ARedirectionLeadsAsABrowserWouldTakeIt) {
  const WebAddress from = WebAddress::Parse("https://game.example/api/v1/list?page=2");
  const std::pair<const char*, const char*> cases[] = {
      {"next", "https://game.example/api/v1/next"},
      {"../up", "https://game.example/api/v1/../up"},
      {"/root?x=1#frag", "https://game.example/root?x=1"},
      {"?page=3", "https://game.example/api/v1/list?page=3"},
      {"//cdn.example/a", "https://cdn.example/a"},
      {"HTTP://Other.example:8080/", "http://other.example:8080/"},
      {"", "https://game.example/api/v1/list?page=2"},
  };
  for (const auto& [location, url] : cases) EXPECT_EQ(from.Resolve(location).Url(), url) << location;
  EXPECT_THROW(from.Resolve("https://bad host/"), platform::HttpError);
}

TEST(WebAddress, ThisMachineIsALoopbackAddressOrLocalhost) {
  for (const char* url : {"http://127.0.0.1/", "http://127.255.0.9/", "http://localhost/", "http://[::1]/"}) {
    EXPECT_TRUE(WebAddress::Parse(url).IsThisMachine()) << url;
  }
  for (const char* url : {"http://128.0.0.1/", "http://127.0.0.1.example/", "http://localhost.example/",
                          "http://[::2]/", "http://0.0.0.0/"}) {
    EXPECT_FALSE(WebAddress::Parse(url).IsThisMachine()) << url;
  }
}

}  // namespace
}  // namespace lorvane::desktop
