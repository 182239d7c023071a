/*
 * Carries a rewarded video request from the stream to its answer. Begin blocks navigation and
 * waits briefly for an ad, Show plays it, and the result leads to Succeed or Fail, both of which
 * unblock navigation. A failure is answered after its message; a success is answered directly or
 * by the popup that pays the coins. Each wait has its own subscription, so a newer request
 * replaces the older one step by step.
 */
#include "native/ads/rewarded/rewarded_request_process.h"

#include "contracts/ads/ad_service.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "engine/core/log.h"
#include "foundation/abstract_controller.h"
#include "foundation/binding.h"
#include "hud/common_injectables.h"
#include "native/ads/rewarded/rewarded_completed_popup.h"
#include "navigation/popups/messages/message_popups.h"

namespace lorvane::native {
namespace {

using contracts::RewardedRequestData;
using contracts::ShowRewardedResponse;

// Counts from the request, with navigation blocked meanwhile, so a longer wait is felt as a frozen
// screen.
constexpr Seconds LongestWaitForAd{0.5};

// Each of its three waits is abandoned, with no answer, when a newer request reaches the same step.
class RewardedRequestProcessController final : public AbstractController<RewardedRequestProcessController> {
 public:
  // The base goes first to end the subscription to requests, so that no new one can refill the
  // waits being disposed.
  void Dispose() override {
    AbstractController::Dispose();
    for (Subscription* wait : {&waitForAd_, &waitForResult_, &waitForMessage_}) wait->Dispose();
  }

 private:
  void InitializeController() override {
    common_->RewardedVideoRequestedStream
        ->Subscribe([this](const RewardedRequestData& request) { Begin(request); })
        .AddTo(Disposable);
  }

  void Begin(const RewardedRequestData& request) {
    common_->NavigationBlockedStream->BlockNavigation(true);
    // Whichever comes first decides, and Take(1) drops the other. An ad ready after 0.2 seconds is
    // shown; one ready after 0.7 is too late, as the timer has already given false at 0.5.
    waitForAd_ =
        common_->AdService->RewardedReady()
            .WhereTrue()
            .Merge(Timer(LongestWaitForAd).Select([] { return false; }))
            .Take(1)
            .Subscribe([this, request](bool available) {
              available ? Show(request) : Fail(request, *common_->ErrorPopupNoAdMessageLocalizedString);
            });
  }

  void Show(const RewardedRequestData& request) {
    // First, so that the older request cannot take the newer one's result.
    waitForResult_.Dispose();
    waitForResult_ = common_->AdService->ShowRewarded(std::string(NameOf(request.Placement)), request.Reward)
                         .Subscribe([this, request](const ShowRewardedResponse& response) {
                           // Completed decides, not the mere arrival of a response: a video that
                           // was shown but not completed ends in Fail.
                           if (response.Completed) return Succeed(request, response.RewardedInfo);
                           Fail(request, *common_->ErrorPopupSimpleMessageLocalizedString);
                         });
  }

  void Fail(const RewardedRequestData& request, const LocalizedString& message) {
    // Unblocked before the message is displayed, and the answer waits until the message reports
    // back.
    common_->NavigationBlockedStream->BlockNavigation(false);
    waitForMessage_ = common_->SimpleExtremeMessagePopupEntity->DisplayMessage(message).Subscribe(
        [this, request] { Answer(request, false); });
  }

  void Succeed(const RewardedRequestData& request, const contracts::RewardedInfo& video) {
    // The amount comes from the request, not from what the video reports.
    const int coins = request.Reward.Amount;
    common_->RewardedVideoCompletedStream->RewardedVideoCompleted({video, coins});
    // Has to come before the switch, because the popups need navigation to open.
    common_->NavigationBlockedStream->BlockNavigation(false);

    switch (request.Placement) {
      using enum contracts::RewardedVideoPlacement;
      // Returns without answering, because the popup reports to the same stream later. Falling
      // through to Answer would complete the request twice.
      case Regular: loopPopup_->DisplayPopup(coins, RewardCompletedType::AdVideo, request); return;
      case DoubleReward:
      case CloseShop:
      case ChapterEnd:
      case BonusWordsDoubleReward: popup_->DisplayPopup(coins, RewardCompletedType::AdVideo, request); return;
      // Their screens give the reward themselves.
      case DailyBonus:
      case DailyPuzzleReplay:
      case DailyPuzzleRetry:
      case Leaderboard:
      case Team:
      case DailyPuzzleChestOpening:
      case Collection:
      case CollectionFromGameboard: break;
      // An unlisted placement is logged but still answered with true, as its video was completed.
      default: log::Error("{} Nothing follows a video of placement {}", Tag(), video.Placement);
    }
    Answer(request, true);
  }

  void Answer(const RewardedRequestData& request, bool completed) {
    common_->RewardedProcessCompletedStream->RewardedProcessCompleted({request, completed});
  }

  Inject<hud::CommonInjectables> common_{*this};
  Inject<RewardedCompletedPopupFlowEntity> popup_{*this};
  Inject<RewardedCompletedLoopPopupFlowEntity> loopPopup_{*this};
  Subscription waitForAd_;
  Subscription waitForResult_;
  Subscription waitForMessage_;
};

}  // namespace

// The popups are bound here too, since the controller injects both.
void AdInstaller(Container& container) {
  RewardedPopupsInstaller(container);
  BindController<RewardedRequestProcessController>(container);
}

}  // namespace lorvane::native
