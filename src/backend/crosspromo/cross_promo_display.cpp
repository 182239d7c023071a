#include "backend/crosspromo/cross_promo_display.h"

#include <algorithm>

#include "backend/crosspromo/cross_promo_counters.h"
#include "backend/crosspromo/cross_promo_overlay.h"
#include "backend/crosspromo/cross_promo_service.h"
#include "backend/http/http_service.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "presentation/kit/kit.h"

namespace lorvane::backend {

Task<CrossPromoDisplay::Outcome> CrossPromoDisplay::DisplayAsync(CancellationToken token) try {
  if (const auto obstacle = FindObstacle()) co_return Outcome::Err(*obstacle);
  const CrossPromoSchedule schedule = *service_->Schedule();
  counters_->IncrementStoredDisplayCount();
  const DisplayStatus status = co_await WaitForUiAsync(schedule, token);
  if (status == DisplayStatus::Clicked) {
    counters_->SetStoredClickedConfigId(schedule.Id);
    device_->OpenUrl(schedule.ClickUrl);
  }
  co_return Outcome::Ok({status, schedule.Id});
} catch (const OperationCanceled&) {
  co_return Outcome::Err(DisplayError::InnerException);
} catch (const std::exception& error) {
  log::Error("[CROSS_PROMO] Display error, exception={}", error.what());
  co_return Outcome::Err(DisplayError::InnerException);
}

std::optional<DisplayError> CrossPromoDisplay::FindObstacle() const {
  using enum DisplayError;
  if (!service_->IsInitialized()) return NotInitialized;
  if (!counters_->GetStoredConfigId()) return NoCrossPromoAvailable;
  const auto& schedule = service_->Schedule();
  if (!schedule || counters_->GetStoredDisplayCount() >= schedule->MaxImpressionCount)
    return MaxDisplayCountReached;
  if (counters_->GetStoredClickedConfigId() == schedule->Id) return AlreadyClicked;
  if (!service_->Texture()) return TextureNotDownloaded;

  const std::chrono::sys_seconds now(std::chrono::seconds(clock_->UtcNow().UnixSeconds()));
  if (schedule->StartDateUtc > now) return NotStarted;
  if (schedule->EndDateUtc < now) return AlreadyEnded;
  return std::nullopt;
}

Task<DisplayStatus> CrossPromoDisplay::WaitForUiAsync(CrossPromoSchedule schedule, CancellationToken token) {
  const Ref<SceneObject> root = SceneObject::Create("CrossPromoCanvas");
  presentation::Kit kit(*container_, *root);
  const CrossPromoOverlayExposer overlay = BuildCrossPromoOverlay(kit, schedule, service_->Texture());

  // However the wait ends, nothing may stay in front of the game.
  const Subscription removal([root] { root->SetActive(false).Destroy(); });
  const Subscription keys = stage_->GetInput().Capture([] {});
  root->SetParent(stage_->Root());
  container_->Tasks().Forget(CallImpressionUrlAsync(schedule.ImpressionUrl));
  const Subscription closeDelay =
      Timer(Seconds(std::max(schedule.CloseButtonDisplayDelay, 0.f))).Subscribe([overlay] {
        overlay.Close->Object().SetActive(true);
      });

  const int tapped = co_await WhenAny(overlay.Picture->OnClickAsObservable().FirstAsync(token),
                                      overlay.Close->OnClickAsObservable().FirstAsync(token));
  co_return tapped == 0 ? DisplayStatus::Clicked : DisplayStatus::Closed;
}

Task<> CrossPromoDisplay::CallImpressionUrlAsync(std::string url) try {
  co_await http_->SendAsync(HttpRequestContext::Get(url, ResponseTimeout), {});
} catch (const std::exception& error) {
  log::Error("[CROSS_PROMO] Impression url {} call failed, exception={}", url, error.what());
}

}  // namespace lorvane::backend
