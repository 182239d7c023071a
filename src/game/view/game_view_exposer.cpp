/*
 * Switches the parts of a board screen that is already built. The hint count decides between price
 * and stock, two flags decide which buttons can be seen, and the star bar moves between the layer
 * of the screen and that of a popup.
 */
#include "game/view/game_view_exposer.h"

#include "engine/animation/timeline.h"
#include "presentation/controls/remaining_count_exposer.h"

namespace lorvane::game {

void GameViewExposer::HintButtonData::SetStock(int stock) const {
  PriceCanvasGroup->SetAlpha(stock < 1 ? 1 : 0);
  remaining->SetRemaining(stock);
}

void GameViewExposer::UpdateHintCount(int stock) const {
  hintButton.SetStock(stock);
  hintDiscountDurationCanvasGroup->SetAlpha(stock < 1 ? 1 : 0);
}

void GameViewExposer::ShowButtons(bool hintsExplained, bool bonusWordFound) const {
  for (const Ref<Button>& button : {shuffleButton, hintButton.button, hintCellButton.button})
    button->Object().SetActive(hintsExplained);
  slots.bonusWordsSlot->GetOrAdd<CanvasGroup>()
      .SetAlpha(bonusWordFound ? 1 : 0)
      .SetBlocksRaycasts(bonusWordFound);
}

void GameViewExposer::FadeInBonusButton() const {
  // Raycasts are turned on before the fade, so the button takes taps during the whole second.
  slots.bonusWordsSlot->GetOrAdd<CanvasGroup>().SetBlocksRaycasts(true);
  Animate(Timeline().FadeTo(slots.bonusWordsSlot, 1, 1s));
}

void GameViewExposer::RaiseStarBar(const Canvas& popup) const {
  // Both camera and order come from the popup: one drawn at 200 puts the bar at 201.
  slots.starBarSlot->GetOrAdd<Canvas>()
      .SetWorldCamera(popup.WorldCamera())
      .SetSortingOrder(popup.SortingOrder() + 1);
}

void GameViewExposer::LowerStarBar() const {
  slots.starBarSlot->GetOrAdd<Canvas>()
      .SetWorldCamera(canvas->WorldCamera())
      .SetSortingOrder(canvas->SortingOrder() + 1);
}

}  // namespace lorvane::game
