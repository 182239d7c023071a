/*
 * Shows a spinner until the caller's token is cancelled, at once or after a short delay. The token
 * travels through works_ to the living loop of its display, which polls it and then closes.
 */
#include "navigation/popups/messages/loading_popup.h"

#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::navigation {
namespace {

constexpr Seconds NetworkDelay = 1.5s;
constexpr float SpinnerRoom = 180;

PopupFlowExposer BuildLoadingPopup(presentation::Kit& kit) {
  const auto popup = kit.Overlay();
  popup.Body().Stack("wait").Size(SpinnerRoom).Spinner();
  popup.Body().Heading(Text("Common/Loading"));
  return {popup};
}

}  // namespace

void LoadingPopupFlowEntity::DisplayNow(const CancellationToken& work) { works_.Add(work); }

void LoadingPopupFlowEntity::DisplayWithNetworkDelay(const CancellationToken& work) {
  Tasks.Forget(DisplayAfter(NetworkDelay, work));
}

Task<> LoadingPopupFlowEntity::DisplayAfter(Seconds delay, CancellationToken work) {
  // Cancelling `work` during these 1.5 seconds throws out of the wait, so DisplayNow is not
  // reached.
  co_await Delay(delay, work);
  DisplayNow(work);
}

Task<> LoadingPopupFlowEntity::LivingLoop(Ref<PopupFlowExposer>, PopupFlowToken token,
                                          CancellationToken cancellation) {
  const std::optional<CancellationToken> work = works_.GetLivingLoopData(token);
  // Without a token, or with one already cancelled, the wait ends at once and the popup closes.
  co_await WaitWhile([work] { return work && !work->IsCancellationRequested(); }, cancellation);
  co_await Close(token);
}

void LoadingPopupInstaller(Container& container) {
  BindPopupFlowEntity<LoadingPopupFlowEntity>(container, BuildLoadingPopup);
}

}  // namespace lorvane::navigation
