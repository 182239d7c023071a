// Lets the player choose their avatar in a grid, and keeps the choice the same in the profile and on the
// server.
#pragma once

#include <optional>
#include <string>

#include "collections/avatars/avatar_list_adapter.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class IAvatarChangedStream;
}

namespace lorvane::backend {
class IUserService;
}

namespace lorvane::collections {

// Bound beside an AvatarLoader, in the container of the screen that has the grid.
class AvatarChoiceController final : public AbstractController<> {
 public:
  // With no category, all avatars are offered.
  explicit AvatarChoiceController(Ref<AvatarListAdapter> grid, std::optional<AvatarCategory> only = {})
      : grid_(std::move(grid)), only_(only) {}

  // Reads the pieces from the player's record again.
  void RefreshList();

 private:
  void InitializeController() override;
  Task<> FollowSelections();
  void Choose(const std::string& avatarId);
  void ChangeAvatarLocally(const std::string& avatarId) const;
  // What the server has wins; a player who has nothing there gets their default avatar.
  Task<> RefreshAvatarFromServer(CancellationToken token);

  Inject<AvatarConfiguration> configuration_{*this};
  Inject<IAvatarUserData> userData_{*this};
  Inject<AvatarLoader> pictures_{*this};
  Inject<backend::IUserService> userService_{*this};
  Inject<contracts::IAvatarChangedStream> avatarChanged_{*this};

  Ref<AvatarListAdapter> grid_;
  std::optional<AvatarCategory> only_;
  Channel<AvatarModel> selections_;
  std::optional<CancellationSource> reading_;
  std::optional<CancellationSource> sending_;
};

}  // namespace lorvane::collections
