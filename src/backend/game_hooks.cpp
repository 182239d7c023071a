/*
 * Connects the user, team and leaderboard clients to the current profile. A subscription keeps the
 * latest profile, and the hooks read it when they are called, not when they are set up. They
 * therefore follow a change of profile without being installed again.
 */
#include "backend/game_hooks.h"

#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/team/team_delegate_manager.h"
#include "backend/user/user_delegate_manager.h"
#include "contracts/session/user_streams.h"
#include "contracts/tournament/user_default_number.h"
#include "data/profile/user_data.h"
#include "engine/text/localization.h"
#include "platform/device_id.h"

namespace lorvane::backend {

void GameHooks::InitializeController() {
  userChanged_->Subscribe([this](const std::shared_ptr<data::UserData>& profile) { profile_ = profile; })
      .AddTo(Disposable);

  // One function serves both an empty name and a refused one. A cancelled request gets an empty
  // string instead of an exception.
  const GetUserDisplayNameFunc defaultName = [this](const UserInfo& user, const CancellationToken& token) {
    return CompletedTask(token.IsCancellationRequested() ? std::string() : GetDefaultName(user));
  };
  userHooks_->GetUserGameIdFunc = [this] { return UserGameId(); };
  userHooks_->GetUserDisplayNameIfEmptyFunc = defaultName;
  userHooks_->GetUserDisplayNameIfBadBehaviourFunc = defaultName;
  // Without a profile the player is not eligible; the leaderboard hook follows the same rule.
  teamHooks_->GetTeamUserEligibilityFunc = [this] {
    return CompletedTask(profile_ && profile_->TeamUnlocked.Value());
  };
  leaderboardHooks_->GetLeaderboardUserEligibilityFunc = [this] {
    return CompletedTask(profile_ && profile_->LeaderboardUnlocked.Value());
  };
}

// Falls back to the device's id while there is no profile, or while the profile has no id yet.
std::string GameHooks::UserGameId() const {
  return profile_ && !profile_->UserId().empty() ? profile_->UserId() : device_->Value;
}

std::string GameHooks::GetDefaultName(const UserInfo& user) const {
  return localization_->Get(Text("Player/DefaultName", contracts::GetUserDefaultNumber(user.UserId)));
}

}  // namespace lorvane::backend
