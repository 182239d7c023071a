// Shows the result of a period, acknowledges it on the server and pays its coins. Its cups are the view's to
// pay.
#pragma once

#include <optional>

#include "contracts/tournament/screen_signals.h"
#include "navigation/popups/popup_flow_entity.h"
#include "screens/shared/period_end_popup.h"

namespace lorvane::hud {
class CommonInjectables;
}  // namespace lorvane::hud

namespace lorvane::backend {
class IIndividualLeaderboardService;
}

namespace lorvane::screens {

class ServiceTrouble;
class LeaderboardChests;

using LeaderboardEndTournamentPopupFlowExposer = PeriodEndPopupExposer;

class LeaderboardEndTournamentPopupFlowEntity final
    : public navigation::PopupFlowEntity<LeaderboardEndTournamentPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardEndTournament,
                                              .Address = "Leaderboard/EndTournamentPopup"};

  Observable<Unit> DisplayPopup(contracts::LeaderboardInfo currentInfo);
  const contracts::LeaderboardInfo& CurrentInfo() const { return currentInfo_; }

  // Raised once the server has taken the acknowledgement, until the cups are paid.
  bool RewardToGive() const { return rewardToGive_; }
  void GiveReward() { rewardToGive_ = true; }
  void RewardGiven() { rewardToGive_ = false; }

 private:
  using Trouble = std::optional<contracts::ServiceUpdateReason>;

  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;
  bool HasResult() const;
  Task<Trouble> Claim(Ref<ExposerType> exposer, bool withVideo, CancellationToken cancellation);
  Task<bool> RewardedProcess(int coins, CancellationToken cancellation);
  // Returns how long the coins fly.
  Seconds Pay(const ExposerType& exposer, int coins, bool rewardedSeen);
  void KeepUnshownCups();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<backend::IIndividualLeaderboardService> leaderboardService_{*this};
  Inject<ServiceTrouble> trouble_{*this};
  Inject<LeaderboardChests> chests_{*this};
  Inject<Localization> localization_{*this};
  Inject<contracts::DebugSettings> debug_{*this};

  contracts::LeaderboardInfo currentInfo_;
  bool rewardToGive_ = false;
};

void LeaderboardEndTournamentPopupInstaller(Container& container);

}  // namespace lorvane::screens
