/*
 * Lays out a popup with a glowing picture, a paragraph and one button, and hands that layout
 * function to the navigation, which pairs it with the popup's flow entity.
 */
#include "game/explanations/watering_can_explanation_popup.h"

#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::game {
namespace {

using namespace presentation;

navigation::CloseButtonPopupFlowExposer BuildWateringCanExplanationPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("WateringCan/ExplanationTitle"));
  popup.Body().Picture("items/watering_can").Glow();
  popup.Body().Paragraph(Text("WateringCan/Explanation"));
  // The inner braces wrap the frame; the button after them is the one that closes the popup.
  return {{popup}, popup.Body().Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace

void WateringCanExplanationPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<WateringCanExplanationPopupFlowEntity>(container,
                                                                         BuildWateringCanExplanationPopup);
}

}  // namespace lorvane::game
