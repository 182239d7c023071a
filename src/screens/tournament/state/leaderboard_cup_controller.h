// The cups that results have paid this season.
#pragma once

#include <optional>

#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class ILeaderboardStatus;
}

namespace lorvane::screens {

struct LeaderboardCupCount {
  int Count = 0;
  // Before the latest change.
  int OldCount = 0;
  int SeasonId = 0;
  bool IncreasingValue = false;

  bool operator==(const LeaderboardCupCount&) const = default;
};

class LeaderBoardCupController final : public AbstractController<> {
 public:
  ReadOnlyReactiveProperty<LeaderboardCupCount> Cups() const { return cups_; }

  // Another season than the stored one starts from zero.
  void AddCupForSeason(int cupCount, int seasonId);
  void DebugSetCupForSeason(int cupCount, int seasonId);

 private:
  void InitializeController() override;
  void EnterSeason(int seasonId);
  void Gain(int newCount, int oldCount);

  Inject<data::UserData> userData_{*this};
  Inject<contracts::ILeaderboardStatus> status_{*this};
  ReactiveProperty<LeaderboardCupCount> cups_;
};

}  // namespace lorvane::screens
