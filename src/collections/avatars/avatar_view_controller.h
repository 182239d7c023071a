// The avatar screen for one visit. It keeps the player's choice the same in the profile and on the server.
#pragma once

#include "collections/avatars/avatar_list_adapter.h"
#include "foundation/abstract_controller.h"
#include "navigation/popups/popup_flow_streams.h"
#include "navigation/views/addressable_view_entity.h"

namespace lorvane::contracts {
class IAvatarChangedStream;
class IPseudoChangedStream;
}  // namespace lorvane::contracts

namespace lorvane::backend {
class IUserService;
}

namespace lorvane::screens {
class LeaderboardPseudoChangePopupFlowEntity;
}

namespace lorvane::collections {

struct AvatarViewExposer : navigation::AddressableViewExposer {
  Ref<AvatarPicture> CurrentAvatarImage;
  Ref<Label> Pseudo;
  Ref<Button> ChangePseudoButton;
  Ref<AvatarListAdapter> ListAdapter;
};

// With its controller.
AvatarViewExposer BuildAvatarView(presentation::Kit& kit);

class AvatarViewController final : public AbstractController<AvatarViewController> {
 public:
  // Reads the pieces from the player's record again.
  void RefreshList();

 private:
  void InitializeController() override;
  Task<> FollowSelections();
  void TryToSendPictureChanged(const std::string& pictureId);
  void ApplyProfilePicture(const std::string& pictureId);
  void ApplyProfilePictureAndRefreshSelection(const std::string& pictureId);
  // What the server has wins; a player who has nothing there gets their default avatar.
  Task<> RefreshAvatarServerInfo(CancellationToken token);
  Task<> RefreshServerName();
  void SetPseudo(const std::string& name) const;

  Inject<AvatarViewExposer> viewExposer_{*this};
  Inject<AvatarConfiguration> avatarConfiguration_{*this};
  Inject<IAvatarUserData> avatarUserData_{*this};
  Inject<AvatarLoader> pictures_{*this};
  Inject<backend::IUserService> userService_{*this};
  InjectOptional<navigation::IShowPopupFlowStream<screens::LeaderboardPseudoChangePopupFlowEntity>>
      showPseudoChangePopupStream_{*this};
  Inject<contracts::IPseudoChangedStream> pseudoChangedStream_{*this};
  Inject<contracts::IAvatarChangedStream> avatarChangedStream_{*this};

  Channel<AvatarModel> selections_;
  std::optional<CancellationSource> initialLoadToken_;
  std::optional<CancellationSource> selectPictureToken_;
};

}  // namespace lorvane::collections
