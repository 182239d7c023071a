/*
 * Unlocks the kinds of events in the profile as the player's level reaches the configured
 * thresholds, and gathers clock, profile and tournament into one EventRules.
 */
#include "hud/events/word_game_event_data_validator.h"

#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "foundation/remote_config/remote_config_stream.h"

namespace lorvane::hud {

void WordGameEventDataValidator::InitializeController() {
  // A new level and a new configuration both lead to a check. The combined value carries only the
  // configuration, and the handler reads the level from the profile.
  userData_->HighestUnlockedMainLevel
      .CombineLatest(*remoteConfig_, [](std::int64_t, const RemoteConfigPtr& config) { return config; })
      .Subscribe([this](const RemoteConfigPtr& config) {
        // What is unlocked stays so, even if the thresholds are raised later.
        const std::int64_t level = userData_->HighestUnlockedMainLevel.Value();
        // The threshold itself is enough: if it is 20, level 20 unlocks and level 19 does not.
        if (level >= config->GetInt(FirstLevelForCollectionEvent))
          userData_->CollectiblesUnlocked.SetValue(true);
        if (level >= config->GetInt(FirstLevelForLeaderboardEvent))
          userData_->LeaderboardUnlocked.SetValue(true);
      })
      .AddTo(Disposable);
}

// The result is a snapshot, so a caller has to ask again for a later moment. Without a leaderboard
// service Tournament is empty, and the rules then let no tournament be joined.
EventRules WordGameEventDataValidator::Rules() const {
  return {.Now = clock_->Now(),
          .CollectiblesUnlocked = userData_->CollectiblesUnlocked.Value(),
          .LeaderboardUnlocked = userData_->LeaderboardUnlocked.Value(),
          .LastRegisteredEventDate = userData_->LastRegisteredEventDate(),
          .Tournament = tournament_ ? tournament_->Info().Value() : std::nullopt};
}

}  // namespace lorvane::hud
