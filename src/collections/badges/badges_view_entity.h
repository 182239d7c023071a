// The way from home to the badges screen, which explains itself on the first visit.
#pragma once

#include "collections/badges/badges_view_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::hud {
struct HomeViewExposer;
}

namespace lorvane::collections {

class BadgesTutorialPopupFlowEntity;

class BadgesViewEntity final : public navigation::AddressableViewEntity<BadgesViewExposer> {
 public:
  BadgesViewEntity() : AddressableViewEntity(contracts::ViewEntityId::Badges) {}

  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  void InitializeController() override;

  Inject<hud::HomeViewExposer> homeViewExposer_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<BadgesTutorialPopupFlowEntity> tutorial_{*this};
};

void BadgesViewInstaller(Container& container);

}  // namespace lorvane::collections
