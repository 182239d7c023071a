/*
 * Builds the rating popup and handles the player's answer. Tapping a star lights the row up to it
 * and unlocks the confirm button; confirming records the rating and, with all the stars lit, asks
 * for a store review. The number of chosen stars links the taps to the confirmation and is reset
 * for each popup. A separate stream records the rating and opens the store page without any stars
 * being chosen.
 */
#include "engagement/rating/rate_application_popup.h"

#include "contracts/ads/ad_service.h"
#include "data/profile/user_data.h"
#include "engagement/rating/rate_application_stream.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "foundation/settings/settings.h"
#include "navigation/popups/popup_binding.h"
#include "platform/app_store.h"
#include "platform/device.h"
#include "presentation/kit/kit.h"

namespace lorvane::engagement {
namespace {

using namespace presentation;
using navigation::AfterChoice;
using navigation::PopupFlowToken;

constexpr std::size_t StarCount = 5;
constexpr float StarSide = 140;
constexpr Seconds StarStagger = 0.05s;

RateApplicationPopupFlowExposer BuildRateApplicationPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("Rate/Title"));
  const Box body = popup.Body();
  body.Picture("logo/app_icon");
  body.Paragraph(Text("Rate/Body"));

  const Box row = body.Row("stars").Gap(look::Step);
  std::vector<RateApplicationPopupFlowExposer::Star> stars;
  for (std::size_t number = 1; number <= StarCount; ++number) {
    const Box star = row.Stack(fmt::format("star_{}", number));
    star.Picture("items/star_empty", StarSide);
    // The full star lies hidden over the empty one in the same stack, so lighting it means showing
    // one picture and leaving the other in place.
    stars.push_back({star.Tappable(), star.Picture("items/star", StarSide).Hidden()});
  }

  // Starts disabled and with a lock; the first tap on a star lifts both, so a rating without stars
  // cannot be confirmed.
  const auto confirm = body.Button("confirm", Tone::Confirm, Text("Rate/Confirm")).WithIcon("icons/lock");
  return {
      {{popup}, confirm.Disabled(), body.LinkButton("cancel", Text("Common/Later"))}, confirm.Icon(), stars};
}

}  // namespace

void RateApplicationPopupFlowEntity::Initialize() {
  rateApplicationStream_
      ->Subscribe([this] {
        PlayClick();
        MarkRated();
        OpenStorePage();
      })
      .AddTo(Disposable);
}

void RateApplicationPopupFlowEntity::ConfigureExposer(PopupFlowToken, ExposerType& exposer) {
  chosenStars_ = 0;
  for (std::size_t index = 0; index < exposer.Stars.size(); ++index) {
    // The subscription ends with the popup's instance, not with this entity, because the handler
    // holds a reference to that instance's exposer. The index is zero-based, so the third star
    // passes 3 as the count.
    exposer.Stars[index]
        .Button->OnClickAsObservable()
        .Subscribe([this, &exposer, index] { ChooseStars(exposer, index + 1); })
        .AddTo(exposer.InstanceDisposable());
  }
}

void RateApplicationPopupFlowEntity::ChooseStars(const ExposerType& exposer, std::size_t count) {
  for (std::size_t index = 0; index < exposer.Stars.size(); ++index) {
    const Ref<SceneObject>& full = exposer.Stars[index].FullImage;
    full->SetActive(index < count);
    // Only newly lit stars pop in: going from 2 to 4 animates indices 2 and 3, at 0 and 0.05
    // seconds. Going back from 4 to 2 hides them without animation. The first test also keeps the
    // unsigned subtraction below from wrapping.
    const bool isNew = index >= chosenStars_ && index < count;
    if (isNew) Animate(Timeline().At(StarStagger * (index - chosenStars_)).PopIn(full));
  }
  // Stored after the loop, which still needs the previous count to tell new stars from old.
  chosenStars_ = count;
  exposer.ConfirmButton->SetInteractable(true);
  exposer.ConfirmButtonLocked->SetActive(false);
}

Task<AfterChoice> RateApplicationPopupFlowEntity::OnConfirm(PopupFlowToken, CancellationToken cancellation) {
  // Comes before the review, so any number of stars counts as rated, even if the review then fails
  // or is cancelled.
  MarkRated();
  // Fewer than five stars just close the popup. With five, the store page is the fallback for a
  // review that reports an error.
  if (chosenStars_ == StarCount && !co_await RunReview(cancellation)) OpenStorePage();
  co_return AfterChoice::Close;
}

void RateApplicationPopupFlowEntity::MarkRated() {
  common_->UserData->SetGameRated(true);
  common_->AdService->DiscardNextResumeInterstitial();
  common_->AdService->DiscardNextInterstitial();
}

Task<bool> RateApplicationPopupFlowEntity::RunReview(CancellationToken cancellation) {
  // An error comes back as a value and an empty result means success. The launch is tried only
  // after the request has succeeded.
  if (const auto error = co_await store_->RequestReviewAsync(cancellation)) {
    log::Error("PlayReview requestReviewOperation Error: {}", *error);
    co_return false;
  }
  if (const auto error = co_await store_->LaunchReviewAsync(cancellation)) {
    log::Error("PlayReview launchReviewOperation Error: {}", *error);
    co_return false;
  }
  // Says that both steps reported no error, not that the player wrote a review.
  co_return true;
}

void RateApplicationPopupFlowEntity::OpenStorePage() {
  device_->OpenUrl(settings_->Get<std::string>("store_url"));
}

void RateApplicationInstaller(Container& container) {
  BindStream<RateApplicationStream, IRateApplicationStream>(container);
  navigation::BindPopupFlowEntity<RateApplicationPopupFlowEntity>(container, BuildRateApplicationPopup);
}

}  // namespace lorvane::engagement
