// Celebrates a badge: the count and the bar run up to it, and it comes out of its shell.
#pragma once

#include <array>

#include "collections/badges/badge_settings.h"
#include "navigation/popups/kinds/close_button_popup.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::inline engine {
class Label;
}

namespace lorvane::presentation {
class FilledSlicedImage;
class SimpleTextValueIncrementBehaviour;
}  // namespace lorvane::presentation

namespace lorvane::collections {

class BonusWordsPopupBadgeBehaviour;

struct BadgeUnlockPopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  static constexpr std::size_t Positions = 3;

  // The badge is still locked afterwards: its animation reveals it. Throws std::out_of_range for a position
  // that the popup has no place for.
  void Configure(const BadgeSettings& settings, Badge badge) const;

  Ref<Label> badgeName{};
  Ref<presentation::SimpleTextValueIncrementBehaviour> foundWordsTextBehaviour{};
  Ref<BonusWordsPopupBadgeBehaviour> largeBadge{};
  std::array<Ref<BonusWordsPopupBadgeBehaviour>, Positions> badgeBehaviours{};
  Ref<presentation::FilledSlicedImage> badgeProgressBar{};
  std::array<presentation::PlayableAssetData, Positions> BadgeUnlockPlayableData{};
};

BadgeUnlockPopupFlowExposer BuildBadgeUnlockPopup(presentation::Kit& kit);

class BadgeUnlockPopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<BadgeUnlockPopupFlowExposer> {
 public:
  // The word that earned the badge has time to land first.
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::BadgeUnlock,
                                              .Address = "Badges/BadgeUnlockPopup",
                                              .Delay = Seconds{2}};

  Observable<Unit> Display(Badge badge) { return badges_.Display(badge); }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  void OnBeforeOpen(navigation::PopupFlowToken token, ExposerType& exposer) override;

  Inject<BadgeSettings> badgeSettings_{*this};
  navigation::PopupFlowEntityDataDelegate<Badge> badges_{*this};
};

}  // namespace lorvane::collections
