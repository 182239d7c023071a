/*
 * Asks the server for a campaign, elects or refuses the player from counters that are stored
 * between calls, and downloads the picture for an elected one. InitializeAsync drives the steps in
 * that order and turns exceptions into a result. The download runs on in the service's own task
 * scope, so a successful result does not mean that the picture is there yet.
 */
#include "backend/crosspromo/cross_promo_service.h"

#include "backend/crosspromo/cross_promo_counters.h"
#include "backend/http/http_service.h"
#include "backend/wire/enums.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/settings/settings.h"

namespace lorvane::backend {

namespace {

constexpr float Percent = 100;

enum class Platform { Unknown, Android, Ios };
enum class GetActiveOrComingSchedulesStatus { Ok = 1, NoActiveCrossPromo = 2 };

struct GetActiveOrComingSchedulesResponse {
  GetActiveOrComingSchedulesStatus Status{};
  std::vector<CrossPromoSchedule> Schedules;

  void Map(Wire& wire) { wire("s", Status)("sc", Schedules); }
};

void LogDownloadError(const std::string& url, std::string_view outcome, const std::exception& error) {
  log::Error("[CROSS_PROMO] Texture at url {} download {}, exception={}", url, outcome, error.what());
}

}  // namespace

CrossPromoService::CrossPromoService(HttpService& http, const Endpoints& endpoints, const Settings& settings,
                                     CrossPromoCounters& counters, Random& random)
    : http_(http),
      client_(http, {.EndpointBaseUrl = endpoints.User}),
      gameId_(settings.ApplicationId()),
      counters_(counters),
      random_(random) {}

Task<CrossPromoService::InitializeResult> CrossPromoService::InitializeAsync(CrossPromoLanguage language,
                                                                             CancellationToken token) try {
  if (isInitialized_) co_return InitializeResult::Err(InitializeError::AlreadyInitialized);
  schedule_ = co_await GetActiveOrComingSchedulesAsync(language, token);
  // The schedule stays stored when the player is refused, so its presence alone does not mean that
  // the campaign may be shown.
  const auto refusal = schedule_ ? Elect(*schedule_) : InitializeError::NoCrossPromoAvailable;
  // Set after the request and the election, so that an exception in either leaves the service open
  // to another try. A refusal does count as initialized, and a later call gets AlreadyInitialized.
  isInitialized_ = true;
  if (refusal) co_return InitializeResult::Err(*refusal);
  // Not awaited: the caller gets its answer while the picture is still loading. A failed download
  // is logged and does not change the result.
  downloads_.Forget(DownloadTextureAsync(schedule_->ImageUrl, token));
  co_return InitializeResult::Ok();
} catch (const std::exception& error) {
  log::Error("[CROSS_PROMO] Initialize error, exception={}", error.what());
  co_return InitializeResult::Err(InitializeError::InnerException);
}

// An empty result means that the server has no campaign. An unknown status, or Ok with an empty
// list, throws instead, and InitializeAsync reports that as InnerException. Of several schedules
// the first is taken.
Task<std::optional<CrossPromoSchedule>> CrossPromoService::GetActiveOrComingSchedulesAsync(
    CrossPromoLanguage language, CancellationToken token) {
  const auto response = co_await client_.Call<GetActiveOrComingSchedulesResponse>(
      "/CrossPromo/GetActiveOrComingSchedules", GetGameIdTag(gameId_),
      {{"gid", gameId_}, {"lg", ToJson(language)}, {"p", ToJson(Platform::Unknown)}}, token);
  if (response.Status == GetActiveOrComingSchedulesStatus::NoActiveCrossPromo) co_return std::nullopt;
  if (response.Status != GetActiveOrComingSchedulesStatus::Ok) throw UnknownStatus(response.Status);
  if (response.Schedules.empty()) throw std::runtime_error("The answer holds no schedule");
  co_return response.Schedules.front();
}

// Returns the reason for refusal, or nothing for an elected player. The display count is compared
// only when the stored id is this campaign's, so a count left by another campaign does not refuse
// this one. Both checks must come before SetStoredConfigId, which would make the ids equal.
std::optional<InitializeError> CrossPromoService::Elect(const CrossPromoSchedule& schedule) {
  if (counters_.GetStoredConfigId() == schedule.Id &&
      counters_.GetStoredDisplayCount() >= schedule.MaxImpressionCount) {
    return InitializeError::MaxDisplayCountReached;
  }
  if (counters_.GetStoredClickedConfigId() == schedule.Id) return InitializeError::AlreadyClicked;

  counters_.SetStoredConfigId(schedule.Id);
  // Drawn once and then kept, so that the same player is not elected at one launch and refused at
  // the next. With a share of 25 the limit is 0.25: a stored chance of 0.2 is elected, one of 0.3
  // is not.
  if (!counters_.GetStoredDisplayChance()) counters_.SetStoredDisplayChance(random_.Between(0, 1));
  if (counters_.GetStoredDisplayChance() > schedule.AudienceShare / Percent)
    return InitializeError::UserNotElected;
  return std::nullopt;
}

// Takes the URL by value because the task outlives the call that started it. Every std::exception
// ends here in the log, and the texture then stays empty.
Task<> CrossPromoService::DownloadTextureAsync(std::string url, CancellationToken token) try {
  if (texture_) co_return;
  texture_ = (co_await http_.GetTextureAsync(HttpRequestContext::Get(url, ResponseTimeout), token)).Texture;
} catch (const OperationCanceled& error) {
  LogDownloadError(url, "was canceled", error);
} catch (const TimeoutException& error) {
  LogDownloadError(url, "timed out", error);
} catch (const std::exception& error) {
  LogDownloadError(url, "failed", error);
}

}  // namespace lorvane::backend
