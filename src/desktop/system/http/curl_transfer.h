// One request on its way through libcurl.
#pragma once

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/core/completion_source.h"
#include "platform/http.h"

namespace lorvane::desktop {

class CurlTransfer {
 public:
  // Throws HttpError unless the URL is HTTPS, or plain HTTP to this machine.
  CurlTransfer(CURLM* multi, platform::HttpRequest request);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  static CurlTransfer& Of(CURL* handle);

  const std::string& Url() const { return request_.Url; }
  bool HasStarted() const { return started_; }
  bool HasFinished() const { return code_.has_value(); }

  void Start();
  void Finish(CURLcode code) { code_ = code; }

  Task<platform::HttpResponse> Wait(const CancellationToken& token) const { return outcome_.Wait(token); }
  // Resumes the waiter with the response or the failure.
  void Deliver();

 private:
  static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* self);

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_.get(), option, value);
  }
  void SetDestination();
  void SetContent();

  CURLM* multi_;
  platform::HttpRequest request_;
  std::string body_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), &curl_easy_cleanup};
  bool started_ = false;
  std::optional<CURLcode> code_;
  CompletionSource<platform::HttpResponse> outcome_;
};

}  // namespace lorvane::desktop
