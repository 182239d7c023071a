// The tournament's view. On arrival it explains itself, or hands out the rewards of a finished period.
#pragma once

#include <vector>

#include "screens/tournament/view/leaderboard_chests.h"
#include "screens/tournament/view/leaderboard_view_exposer.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {
class IAvatarUserData;
}

namespace lorvane::screens {

class LeaderBoardController;
class LeaderboardEndTournamentPopupFlowEntity;
class LeaderboardHelpPopupFlowEntity;
class LeaderboardPseudoChangeWithAvatarsPopupFlowEntity;
class LeaderboardTutoToAvatarPopupFlowEntity;
class LeaderboardUnlockChestPopupFlowEntity;

class LeaderboardViewEntity final : public navigation::AddressableViewEntity<LeaderboardViewExposer> {
 public:
  LeaderboardViewEntity() : AddressableViewEntity(contracts::ViewEntityId::Leaderboard) {}

  // Hides the base's TryToGoTo without arguments, so a caller holding this type has to supply the
  // info; the source names ViewEntity explicitly to reach the base's.
  void TryToGoTo(contracts::LeaderboardInfo info);
  // Refers to the member itself, which changes with the next TryToGoTo and once a result has been
  // shown; copy it to keep a snapshot.
  const contracts::LeaderboardInfo& CurrentInfo() const { return currentInfo_; }

 private:
  bool ShouldReleaseWhenGoingTo(const ViewEntity& to) const override;
  // Each branch leads to InformOpenedValidationComplete or InformOpenedValidationContinue, and a
  // new one must do the same.
  void WaitForOpenedValidation(ViewEntity* from) override;
  Task<> Explain(CancellationToken token);
  Task<> ShowResult(CancellationToken token);
  // Empty when there is no reward to give, when the popup's info lacks a result or a season, or
  // when AddCups returns no chest.
  Task<std::vector<OpenedChest>> CheckCupReward(CancellationToken token);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<LeaderBoardController> leaderboard_{*this};
  Inject<LeaderboardChests> chests_{*this};
  Inject<collections::IAvatarUserData> avatarUserData_{*this};
  Inject<LeaderboardHelpPopupFlowEntity> helpPopup_{*this};
  Inject<LeaderboardPseudoChangeWithAvatarsPopupFlowEntity> namePopup_{*this};
  Inject<LeaderboardEndTournamentPopupFlowEntity> endPopup_{*this};
  Inject<LeaderboardUnlockChestPopupFlowEntity> chestPopup_{*this};
  Inject<LeaderboardTutoToAvatarPopupFlowEntity> toAvatarsPopup_{*this};

  contracts::LeaderboardInfo currentInfo_;
};

}  // namespace lorvane::screens
