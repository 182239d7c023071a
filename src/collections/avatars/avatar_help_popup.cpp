#include "collections/avatars/avatar_help_popup.h"

#include "contracts/navigation/active_view.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float PictureSize = 140;

void AddTip(const Box& body, std::string_view picture, const Wording& text) {
  const Box tip = body.Row("tip").On(Surface::Sand).Padding(look::Gap).FillWidth();
  tip.Picture(picture, PictureSize);
  tip.Paragraph(text).Aligned(anchor::Left).Grow();
}

}  // namespace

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
