// Shows the campaign that CrossPromoService has fetched, as often as the campaign allows.
#pragma once

#include <optional>
#include <string>

#include "engine/core/inject.h"
#include "engine/core/task.h"
#include "foundation/result.h"

namespace lorvane::inline engine {
class IClock;
class Stage;
}  // namespace lorvane::inline engine

namespace lorvane::platform {
class IDevice;
}

namespace lorvane::backend {

class CrossPromoCounters;
class CrossPromoService;
class HttpService;
struct CrossPromoSchedule;

enum class DisplayStatus { Clicked = 1, Closed };

struct DisplayResult {
  DisplayStatus Status{};
  int Id = 0;
};

enum class DisplayError {
  InnerException = 1,
  NotInitialized,
  TextureNotDownloaded,
  NoCrossPromoAvailable,
  MaxDisplayCountReached,
  AlreadyClicked,
  NotStarted,
  AlreadyEnded,
};

class CrossPromoDisplay final : public Injectable {
 public:
  using Outcome = Result<DisplayResult, DisplayError>;

  // Ends when the player has tapped the picture or closed it. Never throws.
  Task<Outcome> DisplayAsync(CancellationToken token);

 private:
  std::optional<DisplayError> FindObstacle() const;
  Task<DisplayStatus> WaitForUiAsync(CrossPromoSchedule schedule, CancellationToken token);
  Task<> CallImpressionUrlAsync(std::string url);

  Inject<Container> container_{*this};
  Inject<CrossPromoService> service_{*this};
  Inject<CrossPromoCounters> counters_{*this};
  Inject<HttpService> http_{*this};
  Inject<IClock> clock_{*this};
  Inject<Stage> stage_{*this};
  Inject<platform::IDevice> device_{*this};
};

}  // namespace lorvane::backend
