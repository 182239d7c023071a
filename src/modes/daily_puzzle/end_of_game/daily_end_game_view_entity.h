// The screen that follows a daily puzzle: its stars, perhaps a chest, and the ways on.
#pragma once

#include "data/level/end_of_game_data.h"
#include "modes/daily_puzzle/end_of_game/daily_result.h"
#include "navigation/views/view_entity.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

struct DailyPuzzleEndGameViewExposer;

class DailyPuzzleEndGameViewEntity final : public navigation::ViewEntity {
 public:
  DailyPuzzleEndGameViewEntity() : ViewEntity(contracts::ViewEntityId::DailyEndOfGame) {}

  // Records the game, then goes there, even through a pause. The record stands if the move is refused.
  navigation::TransitionResult GoTo(const data::EndOfGameData& endOfGameData, const IRemoteConfig& config);

  bool CanGoBack() const override { return false; }
  void Open(ViewEntity* from) override;
  void WaitForOpenedValidation(ViewEntity* from) override;
  void Close(ViewEntity& to) override;

 private:
  void InitializeController() override;
  void Prepare(const data::LevelData& level, const IRemoteConfig& config);
  void PrepareChest(const IRemoteConfig& config);
  void EvaluateFirstFrames() const;

  Task<> PlayOpening();
  Task<> Validate();
  Task<> OpenChest(int chest);
  Task<bool> WatchVideo();
  void GiveCoinsReward(bool rewardedSeen) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<DailyPuzzleEndGameViewExposer> view_{*this};
  Inject<contracts::DailyPuzzleSettings> settings_{*this};
  Inject<contracts::IDailyPuzzleScoreUpdateStream> scoreUpdateStream_{*this};
  Inject<DailyPuzzleHelper> scores_{*this};

  DailyResult result_;
  int chestCoins_ = 0;
};

}  // namespace lorvane::modes
