#include "collections/avatars/avatar_view_controller.h"

#include "backend/user/user_service.h"
#include "collections/avatars/avatar_save.h"
#include "contracts/tournament/screen_signals.h"
#include "contracts/tournament/user_default_number.h"
#include "engine/core/log.h"
#include "foundation/binding.h"
#include "foundation/token_helper.h"
#include "presentation/kit/kit.h"

namespace lorvane::collections {
namespace {

using namespace presentation;

constexpr float PortraitSize = 168;
constexpr float EditButtonSize = 104;

// Nothing if the call failed, which is logged, or was cancelled.
Task<std::optional<std::string>> AnswerOf(Task<backend::IUserService::TextResult> call,
                                          CancellationToken token) {
  const auto result = co_await std::move(call);
  if (token.IsCancellationRequested()) co_return std::nullopt;
  if (result.IsErr()) log::Error("{}", result.Error().ToString());
  co_return result.TryUnwrap();
}

}  // namespace

AvatarViewExposer BuildAvatarView(Kit& kit) {
  const ViewFrame view = kit.View();
  const Box card = view.Card(Text("Avatar/Title"));
  const Box player = card.ListRow("player").Height(PortraitSize + 2 * look::Gap).On(Surface::Highlight);
  const auto portrait = player.Portrait("portrait", PortraitSize);
  const auto name = player.Title("name").Verbatim().Aligned(anchor::Left).Grow();
  const AvatarViewExposer exposer{{view},
                                  portrait.Object().Add<AvatarPicture>(portrait),
                                  name,
                                  player.RoundButton("edit", "icons/edit", EditButtonSize),
                                  AddAvatarGrid(kit, card)};
  kit.Root().SetInstaller([exposer](Container& container) {
    container.BindValue(exposer);
    container.Bind<AvatarLoader>();
    BindController<AvatarViewController>(container);
  });
  return exposer;
}

void AvatarViewController::InitializeController() {
  ApplyProfilePicture(avatarUserData_->LastKnownAvatar());
  RefreshList();
  Tasks.Forget(RefreshAvatarServerInfo(ResetTokenSourceAsLinked(initialLoadToken_, Lifetime())));
  Tasks.Forget(RefreshServerName());
  Tasks.Forget(FollowSelections());

  viewExposer_->ChangePseudoButton->OnClickAsObservable()
      .Subscribe([this] {
        if (showPseudoChangePopupStream_) showPseudoChangePopupStream_->OnNext({});
      })
      .AddTo(Disposable);
  pseudoChangedStream_->Subscribe([this](const std::string& name) { SetPseudo(name); }).AddTo(Disposable);
}

void AvatarViewController::RefreshList() {
  viewExposer_->ListAdapter->ResetData(*pictures_, avatarConfiguration_->Avatars, *avatarUserData_,
                                       avatarUserData_->LastKnownAvatar(), selections_);
}

Task<> AvatarViewController::FollowSelections() {
  while (true) {
    while (selections_.TryRead()) {
    }
    const AvatarModel tapped = co_await selections_.ReadAsync(Lifetime());
    if (tapped.ItemState == AvatarModel::State::Unlocked) TryToSendPictureChanged(tapped.Id);
  }
}

void AvatarViewController::TryToSendPictureChanged(const std::string& pictureId) {
  // A late answer from the server must not undo this choice.
  DisposeTokenSource(initialLoadToken_);
  ApplyProfilePictureAndRefreshSelection(pictureId);
  Tasks.Forget(userService_->SetUserPictureIdAsync(
      pictureId, ResetTokenSourceAsLinked(selectPictureToken_, Lifetime())));
}

void AvatarViewController::ApplyProfilePicture(const std::string& pictureId) {
  avatarUserData_->SetLastKnownAvatar(pictureId);
  viewExposer_->CurrentAvatarImage->Show(pictures_->GetProfilePictureAddress(pictureId));
}

void AvatarViewController::ApplyProfilePictureAndRefreshSelection(const std::string& pictureId) {
  ApplyProfilePicture(pictureId);
  avatarChangedStream_->OnNext(pictureId);
  viewExposer_->ListAdapter->RefreshSelection(avatarUserData_->LastKnownAvatar());
}

Task<> AvatarViewController::RefreshAvatarServerInfo(CancellationToken token) {
  auto pictureId = co_await AnswerOf(userService_->GetProfilePictureIdAsync(token), token);
  if (!pictureId) co_return;
  if (pictureId->empty()) {
    const auto userId = co_await AnswerOf(userService_->GetUserIdAsync(token), token);
    if (!userId) co_return;
    pictureId = avatarConfiguration_->GetDefaultId(contracts::GetUserDefaultNumber(*userId));
  }
  if (*pictureId != avatarUserData_->LastKnownAvatar()) ApplyProfilePictureAndRefreshSelection(*pictureId);
}

Task<> AvatarViewController::RefreshServerName() {
  SetPseudo("");
  if (const auto name = co_await AnswerOf(userService_->GetUserNameAsync(Lifetime()), Lifetime()))
    SetPseudo(*name);
}

void AvatarViewController::SetPseudo(const std::string& name) const { viewExposer_->Pseudo->SetText(name); }

}  // namespace lorvane::collections
