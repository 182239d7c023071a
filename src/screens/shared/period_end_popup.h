// The popups that end a tournament or a league period: the template, and the claim that they share.
#pragma once

#include <optional>

#include "backend/leaderboard/leaderboard_services.h"
#include "contracts/ads/rewarded_video.h"
#include "contracts/currency/update_reason.h"
#include "navigation/popups/popup_flow_entity.h"
#include "screens/shared/period_result.h"
#include "screens/shared/service_trouble.h"

namespace lorvane::hud {
class CommonInjectables;
class WalletBehaviour;
}  // namespace lorvane::hud

namespace lorvane::screens {

struct PeriodEndPopupExposer : navigation::PopupFlowExposer {
  PeriodResultExposer result;
  Ref<Button> rewardedButton;
  Ref<Button> continueButton;
  Ref<hud::WalletBehaviour> counter;
};

PeriodEndPopupExposer BuildPeriodEndPopup(presentation::Kit& kit, const LocalizedString& title,
                                          std::string_view entrantsIcon, std::string_view trophyPicture);

// Leaving the popup acknowledges the result on the server, which then never offers it again, and only then
// pays: the coins, doubled by a video if the player chose one, and the currency of the event. A refusal pays
// nothing and tells the player.
class PeriodEndPopupFlowEntity : public navigation::PopupFlowEntity<PeriodEndPopupExposer> {
 protected:
  using Trouble = std::optional<ServiceFailure>;
  using MarkResult = backend::ServiceResult<void, backend::SetResultDisplayedError>;

  // How the coins are asked for and booked.
  PeriodEndPopupFlowEntity(contracts::RewardedVideoPlacement placement, contracts::UpdateReason reason)
      : placement_(placement), reason_(reason) {}

  virtual bool HasResult() const = 0;
  // What this player gets, before any video.
  virtual contracts::LeaderboardReward PlayersReward() const = 0;
  virtual Task<MarkResult> MarkDisplayed(CancellationToken cancellation) = 0;
  // Once the server has taken the acknowledgement, just before the coins.
  virtual void PayEventCurrency(int amount) = 0;
  // The game is closing while the popup is open.
  virtual void OnCancelled() {}

  // The video is offered only for a result that pays coins.
  void OfferVideo(ExposerType& exposer, int coins) const;
  // What the server's answer means; a refusal is logged.
  static Trouble TroubleOf(const MarkResult& marked, CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<ServiceTrouble> trouble_{*this};

 private:
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) final;
  Task<Trouble> Claim(Ref<ExposerType> exposer, bool withVideo, CancellationToken cancellation);
  Task<bool> WatchVideo(int coins, CancellationToken cancellation);
  // Returns how long the coins fly.
  Seconds PayCoins(const ExposerType& exposer, int coins, bool rewardedSeen);

  contracts::RewardedVideoPlacement placement_;
  contracts::UpdateReason reason_;
};

}  // namespace lorvane::screens
