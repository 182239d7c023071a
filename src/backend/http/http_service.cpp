/*
 * Sends requests through the platform's transport and turns their outcomes into a few exception
 * types. SendAsync and GetTextureAsync both go through Exchange, which adds the time-out and logs
 * failures, and Exchange calls Transmit, which checks, records and sends. SendAsync also compares
 * the response's date with the device's clock and publishes the difference.
 */
#include "backend/http/http_service.h"

#include <ctime>

#include <fmt/format.h>
#include <strings.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/journal.h"

namespace lorvane::backend {

namespace {

using platform::HttpError;

constexpr int FirstErrorStatus = 400;
constexpr int UnavailableStatus = 503;

void LogError(const std::exception& error) { log::Error("[COMMON_NET_HTTP] {}", error.what()); }

// A template, so that the exception is thrown as its own type and callers can still catch a
// time-out apart from other failures.
template <class Error>
[[noreturn]] void LogAndThrow(const Error& error) {
  LogError(error);
  throw error;
}

// A line break in a header would let whoever chose its text write the rest of the request.
void CheckHeaders(const HttpPairs& headers) {
  // The length is given because the text holds a zero character; without it the view would end
  // after the line feed.
  constexpr std::string_view Forbidden("\r\n\0", 3);
  for (const auto& [name, value] : headers) {
    if ((name + value).find_first_of(Forbidden) != std::string::npos) {
      throw HttpError("A header contains invalid characters");
    }
  }
}

// Header names match in any letter case. A date that does not parse, or lies outside what DateTime
// can hold, is passed over, and without a usable one nothing is published.
std::optional<DateTime> DateOf(const HttpResponseContext& response) {
  for (const auto& [name, value] : response.Headers) {
    std::tm date{};
    if (strcasecmp(name.c_str(), "Date") != 0) continue;
    if (!strptime(value.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &date)) continue;
    const std::int64_t seconds = timegm(&date);
    if (seconds >= 0 && seconds <= DateTime::Max().UnixSeconds()) return DateTime::FromUnixSeconds(seconds);
  }
  return std::nullopt;
}

}  // namespace

HttpService::HttpService(platform::IHttpTransport& transport, const IClock& clock,
                         const platform::Journal& journal)
    : transport_(transport), clock_(clock), journal_(journal) {}

Task<HttpResponseContext> HttpService::SendAsync(HttpRequestContext request, CancellationToken token) {
  HttpResponseContext response = co_await Exchange(std::move(request), token);
  // A device at 12:00:05 against a server date of 12:00:00 gives plus five seconds.
  if (const auto date = DateOf(response)) serverTimeOffset_.OnNext(clock_.UtcNow() - *date);
  co_return response;
}

Task<HttpTextureResponseContext> HttpService::GetTextureAsync(HttpRequestContext request,
                                                              CancellationToken token) {
  // Calls Exchange and not SendAsync, so the date sent by a picture's host does not touch the
  // server time offset.
  const auto response = co_await Exchange(HttpRequestContext::Get(request.Url, request.Timeout), token);
  const Sprite picture = Sprite::Decode(response.Body);
  if (!picture) LogAndThrow(HttpError("The response is not a picture", response.StatusCode));
  co_return {picture, response.StatusCode};
}

Task<HttpResponseContext> HttpService::Exchange(HttpRequestContext request, CancellationToken token) {
  const CancellationSource timeout;
  timeout.CancelAfter(request.Timeout);
  // Either source can end the request: the caller's token or the time-out.
  const auto either = CancellationSource::Linked(token, timeout.Token());
  try {
    // Awaited inside the try block; returning the task without awaiting it would let its failures
    // pass these handlers by.
    co_return co_await Transmit(std::move(request), either.Token());
  } catch (const OperationCanceled& cancellation) {
    // Both causes arrive as the same exception, so the time-out's own source is asked. If both
    // have fired, it counts as a time-out.
    if (timeout.IsCancellationRequested()) LogAndThrow(TimeoutException());
    LogAndThrow(cancellation);
  } catch (const HttpError& error) {
    // Logged before the exchange of types, because ServiceUnavailableException does not carry the
    // original message.
    LogError(error);
    if (error.StatusCode() == UnavailableStatus) throw ServiceUnavailableException();
    throw;
  }
}

Task<HttpResponseContext> HttpService::Transmit(HttpRequestContext request, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  CheckHeaders(request.CustomHeaders);
  // Recorded after the header check and before sending: a request with forbidden characters is not
  // in the journal, while one that fails on the way is.
  if (journal_.IsRecording()) {
    journal_.Record("http", request.Method == HttpMethod::Post ? "POST" : "GET", request.Describe());
  }
  HttpResponseContext response = co_await transport_.SendAsync(
      {request.Method, request.Url, request.CustomHeaders, request.Body}, token);
  // Statuses below 400 are returned as responses, redirects included; 404 becomes an HttpError
  // that carries its code.
  if (response.StatusCode >= FirstErrorStatus) {
    throw HttpError(fmt::format("HTTP {} from {}", response.StatusCode, request.Url), response.StatusCode);
  }
  co_return response;
}

}  // namespace lorvane::backend
