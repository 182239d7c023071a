/*
 * Builds the avatar screen and keeps its portrait and name up to date. BuildAvatarView lays out
 * the widgets, gathers them in an exposer and leaves an installer that binds the exposer, the
 * picture loader and both controllers. InitializeController then subscribes to the changes of
 * avatar and name, and asks the server for the name. ShowPortrait and SetPseudo are where the
 * values reach the widgets.
 */
#include "collections/avatars/avatar_view_controller.h"

#include "backend/user/user_service.h"
#include "collections/avatars/avatar_choice_controller.h"
#include "collections/avatars/avatar_save.h"
#include "contracts/tournament/screen_signals.h"
#include "engine/core/log.h"
#include "foundation/binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float PortraitSize = 168;
constexpr float EditButtonSize = 104;

}  // namespace

AvatarViewExposer BuildAvatarView(Kit& kit) {
  const ViewFrame view = kit.View();
  const Box card = view.Card(Text("Avatar/Title"));
  // The extra two gaps leave one above and one below the portrait.
  const Box player = card.ListRow("player").Height(PortraitSize + 2 * look::Gap).On(Surface::Highlight);
  const auto portrait = player.Portrait("portrait", PortraitSize);
  const auto name = player.Title("name").Verbatim().Aligned(anchor::Left).Grow();
  // The values follow the order of the exposer's fields. They are evaluated from left to right, so
  // the edit button joins the row after the name, and the grid joins the card after the row.
  const AvatarViewExposer exposer{{view},
                                  portrait.Object().Add<AvatarPicture>(portrait),
                                  name,
                                  player.RoundButton("edit", "icons/edit", EditButtonSize),
                                  AddAvatarGrid(kit, card)};
  // Captured by value, because the installer outlives this function's local exposer.
  kit.Root().SetInstaller([exposer](Container& container) {
    container.BindValue(exposer);
    container.Bind<AvatarLoader>();
    BindController<AvatarViewController>(container);
    BindController<AvatarChoiceController>(container, exposer.ListAdapter);
  });
  return exposer;
}

void AvatarViewController::InitializeController() {
  // Starting with the saved avatar shows a portrait at once, through the same path as later
  // changes.
  avatarChangedStream_->StartWith(avatarUserData_->LastKnownAvatar())
      .Subscribe([this](const std::string& pictureId) { ShowPortrait(pictureId); })
      .AddTo(Disposable);
  Tasks.Forget(RefreshServerName());

  viewExposer_->ChangePseudoButton->OnClickAsObservable()
      .Subscribe([this] { showPseudoChangePopupStream_->OnNext({}); })
      .AddTo(Disposable);
  pseudoChangedStream_->Subscribe([this](const std::string& name) { SetPseudo(name); }).AddTo(Disposable);
}

void AvatarViewController::ShowPortrait(const std::string& pictureId) const {
  viewExposer_->CurrentAvatarImage->SetProfilePicture(pictures_->GetProfilePictureAddress(pictureId));
}

Task<> AvatarViewController::RefreshServerName() {
  const auto name = co_await userService_->GetUserNameAsync(Lifetime());
  // The screen may have closed during the wait; this stops before the label is touched.
  Lifetime().ThrowIfCancellationRequested();
  // A failed request leaves the name label as it was.
  if (name.IsErr()) co_return log::Error("{}", name.Error().ToString());
  SetPseudo(name.Value());
}

void AvatarViewController::SetPseudo(const std::string& name) const { viewExposer_->Pseudo->SetText(name); }

}  // namespace lorvane::collections
