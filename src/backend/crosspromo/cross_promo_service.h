// Fetches the running campaign, once for each launch, and decides whether this player is to see it.
#pragma once

#include <optional>
#include <string>

#include "backend/crosspromo/cross_promo_schedule.h"
#include "backend/wire/service_client.h"
#include "engine/core/task_scope.h"
#include "engine/render/sprite.h"
#include "foundation/result.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::inline foundation {
class Settings;
}

namespace lorvane::backend {

class CrossPromoCounters;

enum class CrossPromoLanguage {
  French = 1,
  English,
  German,
  Spanish,
  Dutch,
  Portuguese,
  Italian,
  Turkish,
  Danish,
  Japanese,
  Korean,
  ChineseTraditional,
  ChineseSimplified,
  Polish,
  Finnish,
  Norwegian,
};

enum class InitializeError {
  InnerException = 1,
  AlreadyInitialized,
  NoCrossPromoAvailable,
  UserNotElected,
  MaxDisplayCountReached,
  AlreadyClicked,
};

// It needs no login, and sends neither a token nor a version.
class CrossPromoService {
 public:
  using InitializeResult = Result<void, InitializeError>;

  CrossPromoService(HttpService& http, const Endpoints& endpoints, const Settings& settings,
                    CrossPromoCounters& counters, Random& random);

  // Never throws. After InnerException, which is logged, it may be tried again.
  Task<InitializeResult> InitializeAsync(CrossPromoLanguage language, CancellationToken token);

  bool IsInitialized() const { return isInitialized_; }
  const std::optional<CrossPromoSchedule>& Schedule() const { return schedule_; }
  // Empty until it has been downloaded, which only happens for a player who is to see the campaign.
  const Sprite& Texture() const { return texture_; }

 private:
  Task<std::optional<CrossPromoSchedule>> GetActiveOrComingSchedulesAsync(CrossPromoLanguage language,
                                                                          CancellationToken token);
  std::optional<InitializeError> Elect(const CrossPromoSchedule& schedule);
  Task<> DownloadTextureAsync(std::string url, CancellationToken token);

  HttpService& http_;
  ServiceClient client_;
  std::string gameId_;
  CrossPromoCounters& counters_;
  Random& random_;

  bool isInitialized_ = false;
  std::optional<CrossPromoSchedule> schedule_;
  Sprite texture_;
  TaskScope downloads_;
};

}  // namespace lorvane::backend
