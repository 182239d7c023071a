// The parts of the end-of-level screen, and the ways of filling them in.
#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/end_of_level/end_game_rules.h"
#include "modes/end_of_level/end_game_variants.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "presentation/graphics/filled_sliced_progress_with_text.h"

namespace lorvane::modes {

// Holds references to the widgets of the end-of-level screen and offers const methods that fill
// them in. The methods change the widgets referred to, not the references; only
// SwitchSerializedFields needs a mutable object, as it hands the references themselves over for
// replacement.
struct EndGameViewExposer final : presentation::IThematizedSerializedFieldHolder {
  void ConfigureFoundWords(int gridWords, int bonusWords) const;
  void ConfigureRewardedButton(int coinsRewardAmount) const;
  void ShowCoinsReward(int amount) const;
  void ShowWateringCanReward(int amount) const;

  // In the order of Completion.
  std::array<const LevelCompleteFrameExposer*, 3> Frames() const;
  // The result refers into endGameFrameSerializer, so fetch it again after SwitchSerializedFields
  // instead of keeping it.
  const LevelCompleteFrameExposer& FrameOf(Completion completed) const;

  // Passes on the three serializer references at the end of this struct, with Root as the object
  // to search from; the other widgets stay as they are.
  void SwitchSerializedFields(presentation::Projects project = presentation::Project::Current) override;

  Ref<SceneObject> Root;

  Ref<Button> NextButton;
  Ref<Label> NextLevelButtonLabel;
  Ref<presentation::FilledSlicedImage> NextProgression;
  // These take over once a reward has been collected.
  Ref<Button> NextChapterButton;
  Ref<Label> NextChapterButtonLabel;
  Ref<presentation::FilledSlicedImage> NextChapterProgression;

  Ref<Button> SkipButton;
  Ref<Button> RewardedButton;
  Ref<Label> RewardedButtonLabel;
  // Carries the amount for either reward; coins and wateringCan below say which one it is.
  Ref<Label> coinsReward;
  Ref<SceneObject> coins;
  Ref<SceneObject> wateringCan;

  Ref<presentation::FilledSlicedProgressWithText> levelCompleteProgress;
  Ref<Button> WateringCanButton;
  Ref<Label> TotalWordsCountText;
  Ref<Label> GridWordsCountText;
  Ref<Label> BonusWordsCountText;

  Ref<SceneObject> piggyBankSlot;
  Ref<EndGameFrameSerializer> endGameFrameSerializer;
  Ref<EndGameAnimationsSerializer> endGameAnimationsSerializer;
  Ref<EndGameLeagueButtonSerializer> endGameLeagueButtonSerializer;
};

}  // namespace lorvane::modes
