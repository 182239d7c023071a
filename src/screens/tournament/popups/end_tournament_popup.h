// Shows the result of a period, acknowledges it on the server and pays its coins. Its cups are the view's to
// pay.
#pragma once

#include "contracts/tournament/leaderboard_state.h"
#include "screens/shared/period_end_popup.h"

namespace lorvane::contracts {
struct DebugSettings;
}

namespace lorvane::screens {

class LeaderboardChests;

using LeaderboardEndTournamentPopupFlowExposer = PeriodEndPopupExposer;

class LeaderboardEndTournamentPopupFlowEntity final : public PeriodEndPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeaderboardEndTournament,
                                              .Address = "Leaderboard/EndTournamentPopup"};

  LeaderboardEndTournamentPopupFlowEntity();

  Observable<Unit> DisplayPopup(contracts::LeaderboardInfo currentInfo);
  const contracts::LeaderboardInfo& CurrentInfo() const { return currentInfo_; }

  // Raised once the server has taken the acknowledgement, until the cups are paid.
  bool RewardToGive() const { return rewardToGive_; }
  void GiveReward() { rewardToGive_ = true; }
  void RewardGiven() { rewardToGive_ = false; }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  bool HasResult() const override;
  contracts::LeaderboardReward PlayersReward() const override;
  Task<MarkResult> MarkDisplayed(CancellationToken cancellation) override;
  void PayEventCurrency(int cups) override;
  void OnCancelled() override;

  Inject<backend::IIndividualLeaderboardService> leaderboardService_{*this};
  Inject<LeaderboardChests> chests_{*this};
  Inject<Localization> localization_{*this};
  Inject<contracts::DebugSettings> debug_{*this};

  contracts::LeaderboardInfo currentInfo_;
  bool rewardToGive_ = false;
};

void LeaderboardEndTournamentPopupInstaller(Container& container);

}  // namespace lorvane::screens
