// The parts of the board screen.
#pragma once

#include "engine/scene/canvas.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/rack/word_preview.h"
#include "hud/screens/game_screen_slots.h"
#include "presentation/animation/playable_asset_data.h"

namespace lorvane::presentation {
class RemainingCountExposer;
}

namespace lorvane::game {

class BoardView;
class ExplanationPopup;
class RackLetters;
class RackSelection;
class RackTutorial;

struct GameViewExposer {
  // A round button with a figure under it.
  struct HintButtonData {
    void SetValue(int price) const { value->SetText(std::to_string(price)); }
    void SetUnlocked(bool unlocked) const { lockedRoot->SetActive(!unlocked); }
    // While there is a stock, its count shows in place of the price.
    void SetStock(int stock) const;

    Ref<Button> button;
    Ref<Label> value;
    Ref<CanvasGroup> PriceCanvasGroup;
    Ref<SceneObject> lockedRoot;
    Ref<presentation::RemainingCountExposer> remaining;
  };

  void UpdateHintCount(int stock) const;
  // The shuffle and hint buttons are kept from a new player, and the bonus button until there is such a word.
  void ShowButtons(bool hintsExplained, bool bonusWordFound) const;
  void FadeInBonusButton() const;
  // Draws the daily puzzle's stars in front of a popup's dim, until LowerStarBar.
  void RaiseStarBar(const Canvas& popup) const;
  void LowerStarBar() const;

  Ref<Canvas> canvas;
  hud::GameScreenSlots slots;
  presentation::PlayableAssetData viewInPlayableData;
  presentation::PlayableAssetData viewInWithoutLevelBannerPlayableData;
  presentation::PlayableAssetData viewOutPlayableData;

  Ref<SceneObject> levelName;
  Ref<BoardView> board;
  Ref<SceneObject> wateringCanSpawnRoot;
  Ref<SceneObject> praise;
  Ref<SceneObject> nextStepsIndication;
  Ref<Label> nextStepsText;

  Ref<presentation::Plate> rackBorder;
  Ref<presentation::Plate> rackReflect;
  Ref<RackLetters> rackLetters;
  Ref<RackSelection> rackSelection;
  Ref<RackTutorial> tutorial;
  WordPreview wordPreview;

  Ref<Button> shuffleButton;
  HintButtonData hintButton;
  HintButtonData hintCellButton;
  HintButtonData giftButton;
  Ref<Label> hintDiscountDuration;
  Ref<CanvasGroup> hintDiscountDurationCanvasGroup;

  Ref<ExplanationPopup> hintShuffleExplanationPopup;
  Ref<ExplanationPopup> bountyWordExplanationPopup;
  Ref<ExplanationPopup> dailyPuzzleTutoStartedPopup;
  Ref<ExplanationPopup> dailyPuzzleTutoEndedPopup;
};

}  // namespace lorvane::game
