// The league button of the end-of-level screen, on which the level's point is counted.
#pragma once

#include <optional>

#include "contracts/level/end_game_steps.h"
#include "foundation/abstract_controller.h"
#include "presentation/animation/playable_asset_data.h"
#include "screens/teams/buttons/league_button_face.h"

namespace lorvane::hud {
struct EndGameSlots;
}

namespace lorvane::screens {

class LeagueViewEntity;
class TeamController;

// Its look is set once for each visit. What happens later only changes whether it can be tapped.
class LeagueButtonEndGameDisplayBehaviour final : public AbstractController<>,
                                                  public contracts::IEndGameLeagueButton {
 public:
  bool RefreshButtonState() override;
  std::optional<int> Score() const override;
  void InitializeValue(int value) override;
  void IncrementValue(int increment) override;
  void SetInteractable(bool interactable) override;
  Observable<Unit> OnClickAsObservable() const override;
  bool HasLeagueInfo() const override;
  bool TryToGoToLeague() override;

  // True once the new score has been counted; false at once unless the league is running.
  Observable<bool> TryChangeValue(int value);

 private:
  void InitializeController() override;
  void ShowScores(int before, int now);
  void RefreshInteractable() const;

  Inject<Container> container_{*this};
  Inject<hud::EndGameSlots> slots_{*this};
  Inject<TeamController> teams_{*this};
  Inject<LeagueViewEntity> leagueView_{*this};

  std::optional<LeagueButtonFace> face_;
  // The former score, which floats away.
  Ref<Label> activeTempText_;
  presentation::PlayableAssetData bump_;
  LeagueButtonState state_ = LeagueButtonState::None;
  int activeValue_ = 0;
  bool isAllowedByView_ = false;
};

}  // namespace lorvane::screens
