// Follows the bonus words of the game's language, and celebrates the badges that they earn.
#pragma once

#include "collections/badges/badge_settings.h"
#include "data/words/language.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Localization;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class IFoundWordStream;
class ILevelDataLoadedStream;
}  // namespace lorvane::contracts

namespace lorvane::collections {

class BadgeUnlockPopupFlowEntity;

class BadgesController final : public AbstractController<BadgesController> {
 public:
  // Aims at the next badge after that total. Beyond the last one, nothing changes.
  void SetupMilestones(int total);

 private:
  void InitializeController() override;
  void ConvertOlderProfile() const;
  void CheckMilestone();

  Inject<BadgeSettings> settings_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<Localization> localization_{*this};
  Inject<contracts::IFoundWordStream> foundWords_{*this};
  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Inject<BadgeUnlockPopupFlowEntity> unlockPopup_{*this};

  // A change of language reloads the scene.
  data::Language language_{};
  std::optional<Badge> next_;
  bool isOnABoard_ = false;
};

void BadgesInstaller(Container& container);

}  // namespace lorvane::collections
