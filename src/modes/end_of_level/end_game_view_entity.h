// The screen that follows a main or expert level. See docs/end-of-level.md.
#pragma once

#include <memory>

#include "data/level/end_of_game_data.h"
#include "modes/end_of_level/end_game_visit.h"
#include "navigation/views/view_entity.h"

namespace lorvane::contracts {
class IEndGameLeagueButton;
class LoadNextLevelStream;
}  // namespace lorvane::contracts

namespace lorvane::inline engine {
class Assets;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::modes {

class EndGameOutro;
struct EndGameViewExposer;

class EndGameViewEntity final : public navigation::ViewEntity {
 public:
  EndGameViewEntity() : ViewEntity(contracts::ViewEntityId::EndOfGame) {}

  // Prepares the screen and goes there, even through a pause.
  navigation::TransitionResult GoTo(const data::EndOfGameData& endOfGameData,
                                    const IRemoteConfig& remoteConfig);
  // Shows closed any frame that was left active.
  void EvaluateViewOutLastFrames() const;

  void WarmupOpen(ViewEntity* from) override;
  void Open(ViewEntity* from) override;
  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  void InitializeController() override;

  // Says whether the button shows.
  bool PrepareLeagueButton() const;
  void PrepareExitButtons() const;
  void PrepareReward(const IRemoteConfig& remoteConfig) const;
  void ShowFrame() const;

  Task<> PerformStep(OutroStep step);
  Task<> Leave(std::shared_ptr<const EndGameVisit> visit);
  Task<> LoadNextLevel(data::LevelData won);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<EndGameViewExposer> view_{*this};
  Inject<EndGameOutro> outro_{*this};
  Inject<contracts::LoadNextLevelStream> loadNextLevel_{*this};
  Inject<contracts::IEndGameLeagueButton> league_{*this};
  Inject<Assets> assets_{*this};

  std::shared_ptr<EndGameVisit> visit_;
  OutroStep step_ = OutroStep::Ended;
};

}  // namespace lorvane::modes
