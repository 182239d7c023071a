/*
 * Sends a JSON POST and unwraps the envelope of its answer. Post builds the URL and headers from
 * the config, sends the request, parses the body and checks the status under "s". It returns a
 * reader on the result under "r", which Call in the header turns into a record. Each failure
 * leaves as an exception, so a returned reader belongs to an Ok answer.
 */
#include "backend/wire/service_client.h"

#include <fmt/format.h>

#include "backend/http/http_service.h"
#include "backend/wire/enums.h"

namespace lorvane::backend {

// Gives both name and number, as in "UserNotFound (3)"; a status without a name shows its number
// twice.
ResponseErrorException::ResponseErrorException(ResponseBaseStatus status)
    : std::runtime_error(fmt::format("Received error from server. Status: {} ({})", EnumText(status),
                                     static_cast<int>(status))),
      status_(status) {}

HttpPairs GetGameIdTag(const std::string& gameId) { return {{"tag_game_id", gameId}}; }

HttpPairs GetGameIdAndSeasonIdTags(const std::string& gameId, int seasonId) {
  HttpPairs tags = GetGameIdTag(gameId);
  tags.emplace_back("tag_season_id", std::to_string(seasonId));
  return tags;
}

Task<JsonReader> ServiceClient::Post(std::string path, HttpPairs tags, Json request,
                                     CancellationToken token) const {
  // A copy, because the config serves later calls too and must not collect their tokens.
  HttpPairs headers = config_.VersionHeader;
  // The callback throws when there is no token, so in that case nothing is sent.
  if (config_.UserToken) headers.emplace(headers.begin(), "Vantor-UserToken", config_.UserToken());
  const auto response =
      co_await http_.SendAsync(HttpRequestContext::PostJson(config_.EndpointBaseUrl + path, request.Dump(),
                                                            config_.Timeout, headers, tags),
                               token);

  // The parser's own message quotes the text, which may hold a token.
  std::optional<Json> document = Json::TryParse(response.Body);
  if (!document) throw JsonError(path + ": the answer is not JSON");
  const JsonReader envelope(*std::move(document), path);
  // The fallback is 0, which is not Ok, so an envelope without a status is refused too.
  const auto status = envelope.Get("s", ResponseBaseStatus{});
  if (status != ResponseBaseStatus::Ok) throw ResponseErrorException(status);
  // A call may succeed without a result: the empty object then leaves the response's fields at
  // their defaults.
  co_return envelope.Find("r").value_or(JsonReader(Json::Object{}, path));
}

}  // namespace lorvane::backend
