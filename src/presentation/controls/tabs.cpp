/*
 * Shows or hides tab buttons and pages, and swaps a button's two backgrounds so that one is active
 * at a time.
 */
#include "presentation/controls/tabs.h"

namespace lorvane::presentation {

TabButton::TabButton(Ref<Button> button, Ref<SceneObject> selectedBackground,
                     Ref<SceneObject> unselectedBackground)
    : button_(std::move(button)),
      selectedBackground_(std::move(selectedBackground)),
      unselectedBackground_(std::move(unselectedBackground)) {}

void TabButton::SetVisible(bool visible) { button_->Object().SetActive(visible); }

void TabButton::SetSelected(bool selected) {
  selectedBackground_->SetActive(selected);
  unselectedBackground_->SetActive(!selected);
}

void TabWindow::SetVisible(bool visible) {
  visible_ = visible;
  // visible_ acts only through Modify, when the page is drawn, so a change needs a redraw to show.
  RequestRedraw();
}

}  // namespace lorvane::presentation
