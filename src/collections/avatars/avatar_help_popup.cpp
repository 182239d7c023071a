/*
 * Builds a popup with three tips, on choosing an avatar and on the special and trophy ones, above
 * a confirm button that is handed to the exposer as its close button.
 */
#include "collections/avatars/avatar_help_popup.h"

#include "presentation/kit/kit.h"
#include "presentation/kit/tip.h"

namespace lorvane::collections {

using namespace presentation;

navigation::CloseButtonPopupFlowExposer BuildAvatarHelpPopup(Kit& kit) {
  const auto popup = kit.Popup(Text("Avatar/Title"));
  const Box body = popup.Body();
  AddTip(body, "avatars/fox", Text("Avatar/HelpChoose"));
  AddTip(body, "chests/closed_3", Text("Avatar/HelpSpecial"));
  AddTip(body, "items/cup", Text("Avatar/HelpTrophy"));
  return {{popup}, body.Button("ok", Tone::Confirm, Text("Common/GotIt"))};
}

}  // namespace lorvane::collections
