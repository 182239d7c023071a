/*
 * Builds a popup with a title, a paragraph and a copy of the settings button that carries the
 * tutorial pointer, and returns the copy's button in the exposer beside the popup.
 */
#include "shell/side_menu/drawer_tutorial_popup.h"

#include "hud/header/header_template.h"

namespace lorvane::shell {
namespace {

constexpr Vec2 PointerOffset{28, -28};

}  // namespace

navigation::CloseButtonPopupFlowExposer BuildNavigationDrawerTutorial(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Menu/Title"));
  popup.Body().Paragraph(Text("Menu/Tutorial"));
  const auto button = hud::AddSettingsButtonCopy(popup.Screen());
  const auto pointer = popup.Screen().TutorialPointer();
  pointer.Object().SetParent(*button->Pivot());
  pointer.Object().SetPosition(PointerOffset);
  return {{popup}, button->Button()};
}

}  // namespace lorvane::shell
