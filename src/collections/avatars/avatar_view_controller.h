// The avatar screen for one visit. It shows the player's name and portrait over the grid.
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

// BuildAvatarView fills these in order and binds a copy into the screen's container, from which
// the controller takes it.
struct AvatarViewExposer : navigation::AddressableViewExposer {
  Ref<AvatarPicture> CurrentAvatarImage;
  Ref<Label> Pseudo;
  Ref<Button> ChangePseudoButton;
  Ref<AvatarListAdapter> ListAdapter;
};

// With its controller.
AvatarViewExposer BuildAvatarView(presentation::Kit& kit);

// Once InitializeController has made the subscriptions, values pass straight from the streams and
// the server to the widgets; the controller keeps no copy of the name or the picture id.
class AvatarViewController final : public AbstractController<AvatarViewController> {
 private:
  void InitializeController() override;
  void ShowPortrait(const std::string& pictureId) const;
  Task<> RefreshServerName();
  void SetPseudo(const std::string& name) const;

  Inject<AvatarViewExposer> viewExposer_{*this};
  // Read at the start, for the portrait shown before any change arrives.
  Inject<IAvatarUserData> avatarUserData_{*this};
  // Turns a picture id into the holder that AvatarPicture loads from.
  Inject<AvatarLoader> pictures_{*this};
  Inject<backend::IUserService> userService_{*this};
  Inject<navigation::IShowPopupFlowStream<screens::LeaderboardPseudoChangePopupFlowEntity>>
      showPseudoChangePopupStream_{*this};
  // Brings new names to the label, apart from the one that the server gives at the start.
  Inject<contracts::IPseudoChangedStream> pseudoChangedStream_{*this};
  Inject<contracts::IAvatarChangedStream> avatarChangedStream_{*this};
};

}  // namespace lorvane::collections
