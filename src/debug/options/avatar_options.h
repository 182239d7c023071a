// The debug options for avatars.
#pragma once

#include "debug/options/option_list.h"
#include "engine/core/inject.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
class CommonInjectables;
}
namespace lorvane::screens {
class LeaderboardViewEntity;
class LeaderboardTutoToAvatarPopupFlowEntity;
}  // namespace lorvane::screens
namespace lorvane::collections {
class IAvatarUserData;
class AvatarController;
class AvatarViewEntity;
}  // namespace lorvane::collections

namespace lorvane::debug {

// Declare gives the list closures that hold this object's address, so it must stay alive and in
// place while the options can be used.
class AvatarOptions final : public Injectable, public IOptionGroup {
 public:
  void Declare(OptionList& options) override;

  // Takes every piece away.
  void ClearAvatarUnlocked();

 private:
  // The tutorial switch is tied to the profile object itself, not to this field, so that object
  // must outlive the list too.
  Inject<data::UserData> profile_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  // Supplies the view exposer in which tutorial_ shows its popup.
  Inject<screens::LeaderboardViewEntity> tournamentView_{*this};
  Inject<screens::LeaderboardTutoToAvatarPopupFlowEntity> tutorial_{*this};
  Inject<collections::IAvatarUserData> avatars_{*this};
  // Its bags are filled anew once avatars_ has been reset.
  Inject<collections::AvatarController> chests_{*this};
  Inject<collections::AvatarViewEntity> view_{*this};
};

}  // namespace lorvane::debug
