// Unlocks the events as the player advances, and gathers what the rules of events need to know.
#pragma once

#include <string_view>

#include "foundation/abstract_controller.h"
#include "hud/events/event_rules.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::inline foundation {
class IRemoteConfigStream;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::hud {

class WordGameEventDataValidator final : public AbstractController<> {
 public:
  static constexpr std::string_view FirstLevelForCollectionEvent = "first_level_for_collection_event";
  static constexpr std::string_view FirstLevelForLeaderboardEvent = "first_level_for_leaderboard_event";

  // As they stand now.
  EventRules Rules() const;

 private:
  void InitializeController() override;

  Inject<IClock> clock_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<IRemoteConfigStream> remoteConfig_{*this};
  InjectOptional<contracts::ILeaderboardStatus> tournament_{*this};
};

}  // namespace lorvane::hud
