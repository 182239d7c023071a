// The avatar screen among the views. It explains itself on the first visit.
#pragma once

#include "collections/avatars/avatar_view_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::collections {

class AvatarHelpPopupFlowEntity;

class AvatarViewEntity final : public navigation::AddressableViewEntity<AvatarViewExposer> {
 public:
  AvatarViewEntity() : AddressableViewEntity(contracts::ViewEntityId::Avatar) {}

  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  Inject<data::UserData> userData_{*this};
  Inject<AvatarHelpPopupFlowEntity> avatarHelpPopupEntity_{*this};
};

void AvatarViewInstaller(Container& container);

}  // namespace lorvane::collections
