// Sends the points that the player collects, and keeps the event's balance at the server's score.
#pragma once

#include <optional>

#include "engine/core/reactive_property.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class IActualEvent;
class ILeaderboardStatus;
class IServiceUpdateStream;
struct CurrencyUpdate;
}  // namespace lorvane::contracts

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::backend {
class IIndividualLeaderboardService;
}

namespace lorvane::screens {

struct LeaderboardScore {
  // The server has said so.
  bool IsSync = false;
  int Score = 0;
};

class LeaderboardScoreController final : public AbstractController<> {
 public:
  // Told of every answer, changed or not.
  ReadOnlyReactiveProperty<LeaderboardScore> Score() const { return score_; }

  // The score of a status, which counts only until the server has answered a submission.
  void Synchronize(double serverScore);

 private:
  void InitializeController() override;
  bool IsInLeaderboardEvent() const;
  bool IsPeriodOver() const;
  void OnEventCurrency(const contracts::CurrencyUpdate& update);
  Task<> Submit(int amount, int updateNumber);
  void Book(int score);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<contracts::ILeaderboardStatus> status_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};
  Inject<backend::IIndividualLeaderboardService> leaderboardService_{*this};

  ReactiveProperty<LeaderboardScore> score_;
  // Every submission goes out, but only the answer to the latest update is believed.
  int latestUpdate_ = 0;
};

}  // namespace lorvane::screens
