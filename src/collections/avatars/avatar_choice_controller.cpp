/*
 * Keeps the player's avatar in step between the grid, the saved user data and the server. At the
 * start it fills the grid and launches two tasks: one asks the server for the current picture, the
 * other waits for taps. Both end in ChangeAvatarLocally when the avatar changes. A tap also ends
 * the read still under way and sends the choice to the server.
 */
#include "collections/avatars/avatar_choice_controller.h"

#include "backend/user/user_service.h"
#include "collections/avatars/avatar_save.h"
#include "contracts/tournament/screen_signals.h"
#include "contracts/tournament/user_default_number.h"
#include "engine/core/log.h"
#include "foundation/token_helper.h"

namespace lorvane::collections {
namespace {

// Nothing if the call failed, which is logged.
std::optional<std::string> AnswerOf(const backend::IUserService::TextResult& result,
                                    const CancellationToken& token) {
  // Checked before the result, because the user service reports exceptions as failed results: a
  // cancelled call would otherwise be logged as an error, or a late answer used.
  token.ThrowIfCancellationRequested();
  if (result.IsErr()) log::Error("{}", result.Error().ToString());
  return result.TryUnwrap();
}

}  // namespace

// The list is filled first, from the last known avatar, so the grid does not wait for the server.
void AvatarChoiceController::InitializeController() {
  RefreshList();
  Tasks.Forget(RefreshAvatarFromServer(ResetTokenSourceAsLinked(reading_, Lifetime())));
  Tasks.Forget(FollowSelections());
}

void AvatarChoiceController::RefreshList() {
  grid_->ResetData(*pictures_, only_ ? configuration_->OfCategory(*only_) : configuration_->Avatars,
                   *userData_, userData_->LastKnownAvatar(), selections_);
}

// Taps that queued up while a choice was being made are dropped: only the next one counts.
Task<> AvatarChoiceController::FollowSelections() {
  while (true) {
    while (selections_.TryRead()) {
    }
    const AvatarModel tapped = co_await selections_.ReadAsync(Lifetime());
    // A tap on an avatar in another state is dropped, and the loop waits for the next one.
    if (tapped.ItemState == AvatarModel::State::Unlocked) Choose(tapped.Id);
  }
}

void AvatarChoiceController::Choose(const std::string& avatarId) {
  // A late answer from the server must not undo this choice.
  DisposeTokenSource(reading_);
  ChangeAvatarLocally(avatarId);
  // The send has its own token source, so ending a read does not touch it. The local change above
  // does not wait for the server.
  Tasks.Forget(userService_->SetUserPictureIdAsync(avatarId, ResetTokenSourceAsLinked(sending_, Lifetime())));
}

// The save comes first, so that anyone who reacts to the notification and reads LastKnownAvatar
// finds the new id.
void AvatarChoiceController::ChangeAvatarLocally(const std::string& avatarId) const {
  userData_->SetLastKnownAvatar(avatarId);
  grid_->RefreshSelection(avatarId);
  avatarChanged_->OnNext(avatarId);
}

// Nothing and an empty id differ: nothing means the call failed, and the local avatar stays; empty
// means the player has no picture, and a default is worked out from the user id. That default is
// not sent to the server.
Task<> AvatarChoiceController::RefreshAvatarFromServer(CancellationToken token) {
  auto avatarId = AnswerOf(co_await userService_->GetProfilePictureIdAsync(token), token);
  if (!avatarId) co_return;
  if (avatarId->empty()) {
    const auto userId = AnswerOf(co_await userService_->GetUserIdAsync(token), token);
    if (!userId) co_return;
    avatarId = configuration_->GetDefaultId(contracts::GetUserDefaultNumber(*userId));
  }
  // An answer that matches the saved avatar changes nothing and notifies nobody.
  if (*avatarId != userData_->LastKnownAvatar()) ChangeAvatarLocally(*avatarId);
}

}  // namespace lorvane::collections
