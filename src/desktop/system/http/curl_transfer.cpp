/*
 * Wraps one libcurl easy handle. The constructor checks the destination and sets the options, and
 * Start adds the handle to the shared multi handle. While that is driven, OnBody gathers the
 * answer; Finish then stores the result code, and Deliver turns it into a response or an HttpError
 * for the waiter. The handle carries a pointer back to its transfer, so the object must stay where
 * it is.
 */
#include "desktop/system/http/curl_transfer.h"

#include <arpa/inet.h>

namespace lorvane::desktop {

namespace {

using platform::HttpError;

constexpr std::size_t MaxBodySize = 8 << 20;
constexpr long MaxRedirects = 5;

std::string PartOf(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* text = nullptr;
  // libcurl reads a C string and would drop whatever follows a NUL, so such a URL is refused.
  if (url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
    throw HttpError("Malformed URL");
  }
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
  return text;
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return host == "localhost" || host == "[::1]";
  // The whole 127 network counts: 0x7F000001 shifted right by 24 bits gives 127.
  return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, platform::HttpRequest request)
    : multi_(multi), request_(std::move(request)) {
  if (!handle_) throw HttpError("Cannot start a request");
  SetDestination();
  SetContent();
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_NOSIGNAL, 1L);
  // Abandoning a request must not wait for its name lookup.
  Set(CURLOPT_QUICK_EXIT, 1L);
}

CurlTransfer::~CurlTransfer() {
  // The handle must leave the multi handle before it is cleaned up, and this body runs before the
  // members are destroyed.
  if (started_) curl_multi_remove_handle(multi_, handle_.get());
}

CurlTransfer& CurlTransfer::Of(CURL* handle) {
  void* self = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
  return *static_cast<CurlTransfer*>(self);
}

void CurlTransfer::SetDestination() {
  const std::string scheme = PartOf(Url(), CURLUPART_SCHEME);
  const bool local = IsLoopback(PartOf(Url(), CURLUPART_HOST));
  if (scheme != "https" && !(scheme == "http" && local)) throw HttpError("Insecure connection not allowed");
  Set(CURLOPT_URL, Url().c_str());
  if (local) Set(CURLOPT_PROXY, "");
  // A POST carries the player's token, which a redirection would hand to another host.
  Set(CURLOPT_FOLLOWLOCATION, long{request_.Method == platform::HttpMethod::Get});
  // Even a request that began as local plain HTTP can be redirected only to HTTPS.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  Set(CURLOPT_MAXREDIRS, MaxRedirects);
}

void CurlTransfer::SetContent() {
  for (const auto& [name, value] : request_.Headers) {
    // To libcurl "Name:" means no such header, and "Name;" an empty one.
    const std::string line = value.empty() ? name + ';' : name + ": " + value;
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }
  Set(CURLOPT_HTTPHEADER, headers_.get());
  if (request_.Method != platform::HttpMethod::Post) return;
  // libcurl does not copy the body, so request_ has to keep it unchanged while the transfer runs.
  // The explicit size lets it contain NUL bytes.
  Set(CURLOPT_POSTFIELDS, request_.Body.data());
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.Body.size()));
}

void CurlTransfer::Start() {
  started_ = true;
  // A failure to add is stored as the result, so that Deliver can tell the waiter.
  if (curl_multi_add_handle(multi_, handle_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t size, std::size_t count, void* self) {
  std::string& body = static_cast<CurlTransfer*>(self)->body_;
  // A body of exactly 8 MiB passes. One byte more makes libcurl stop with CURLE_WRITE_ERROR, which
  // Deliver reports as too large.
  if (body.size() + size * count > MaxBodySize) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, size * count);
  return size * count;
}

void CurlTransfer::Deliver() {
  if (code_ != CURLE_OK) {
    const char* reason =
        code_ == CURLE_WRITE_ERROR ? "The response is too large" : curl_easy_strerror(*code_);
    outcome_.TrySetException(std::make_exception_ptr(HttpError(reason)));
    return;
  }
  long status = 0;
  curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  platform::HttpResponse response{.StatusCode = static_cast<int>(status), .Body = std::move(body_)};
  constexpr int LastRequest = -1;
  // After redirections, only the headers of the last answer are taken.
  for (curl_header* header = nullptr;
       (header = curl_easy_nextheader(handle_.get(), CURLH_HEADER, LastRequest, header));) {
    response.Headers.emplace_back(header->name, header->value);
  }
  outcome_.TrySetResult(response);
}

}  // namespace lorvane::desktop
