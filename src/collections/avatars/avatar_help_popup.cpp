#include "collections/avatars/avatar_help_popup.h"

#include "contracts/navigation/active_view.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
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

void AvatarHelpPopupFlowEntity::Initialize() {
  common_->HeaderExposer->HelpButton->OnClickAsObservable()
      .Where([this] { return common_->ActiveView->Value() == contracts::ViewEntityId::Avatar; })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

}  // namespace lorvane::collections
