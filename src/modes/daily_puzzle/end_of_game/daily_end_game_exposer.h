// The parts of the screen that follows a daily puzzle.
#pragma once

#include <array>

#include "modes/daily_puzzle/end_of_game/daily_result.h"
#include "modes/daily_puzzle/month_progression.h"
#include "presentation/animation/playable_asset_data.h"
#include "presentation/decor/star_effects.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {

struct DailyPuzzleEndGameViewExposer {
  // Background effect 1 is the perfect day's; the level is the number of stars earned.
  static constexpr int PerfectDayEffect = 1;

  MonthProgressionBehaviour MonthProgression;
  // Lights a halo behind each star earned, in step with their drops.
  Ref<presentation::VfxController> StarEffects;
  Ref<Label> Headline;
  Ref<Label> ChestRewardAmountText;
  Ref<Label> ReplayWithCoinsText;

  Ref<Button> ClaimChestRewardButton;
  Ref<Button> DoubleChestRewardButton;
  // While the day lacks a star.
  Ref<Button> ReplayWithCoinsButton;
  Ref<Button> ReplayWithAdButton;
  Ref<Button> ReturnToDailyPuzzleMenuButton;
  // Once it has all three.
  Ref<Button> DailyPuzzleCompletedButton;

  presentation::PlayableAssetData ViewInPlayableData;
  presentation::PlayableAssetData ViewOutPlayableData;
  // By the number of stars.
  std::array<presentation::PlayableAssetData, MaxStarCountPerDay + 1> StarsPlayableData;
  std::array<presentation::PlayableAssetData, ChestCount> OpenChestPlayableData;
  presentation::PlayableAssetData CloseChestPlayableData;
  presentation::PlayableAssetData ControlsPendingPlayableData;
  presentation::PlayableAssetData ControlsCompletePlayableData;
};

DailyPuzzleEndGameViewExposer BuildDailyPuzzleEndGameView(presentation::Kit& kit);

}  // namespace lorvane::modes
