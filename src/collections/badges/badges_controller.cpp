/*
 * Watches the words the player finds and shows the unlock popup when the bonus total meets the
 * next milestone. At the start it converts an older profile, then reads the language and its total
 * to find the badge to wait for. From then on each bonus word found on a board leads to
 * CheckMilestone, which moves on to the following badge before it displays the earned one.
 */
#include "collections/badges/badges_controller.h"

#include <algorithm>

#include "collections/badges/badge_unlock_popup.h"
#include "collections/badges/badges_view_entity.h"
#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "engine/text/localization.h"
#include "navigation/popups/popup_binding.h"

namespace lorvane::collections {

void BadgesController::InitializeController() {
  // Has to come before the total is read, or the next badge would be chosen from the count before
  // conversion.
  ConvertOlderProfile();
  // Read once: this language's total is used for as long as the controller lives.
  language_ = data::ParseLanguage(localization_->SelectedLocale());
  SetupMilestones(userData_->GetBonusWordsTotalCount(language_));
  // Only words found on a board count; every kind of level keeps its progress.
  levelLoaded_->Subscribe([this](const data::LevelData&) { isOnABoard_ = true; }).AddTo(Disposable);
  foundWords_
      ->Subscribe([this](const data::FoundWordData& word) {
        if (isOnABoard_ && word.ValidationStatus == data::ValidationStatus::Bonus) CheckMilestone();
      })
      .AddTo(Disposable);
}

void BadgesController::SetupMilestones(int total) {
  if (const auto badge = settings_->NextBadge(total)) next_ = badge;
}

// Badges used to count every word found: those players keep what they had earned.
void BadgesController::ConvertOlderProfile() const {
  if (userData_->BadgesCountConverted()) return;
  for (const std::string& locale : localization_->AvailableLocales()) {
    const data::Language language = data::ParseLanguage(locale);
    if (const std::int64_t found = userData_->GetTotalFoundWordCount(language); found > 0) {
      // With 120 words found and 30 pending the total becomes 120; with 5 found and 30 pending it
      // becomes 30. Languages without any words found are left alone.
      userData_->SetBonusWordsTotalCount(language, std::max(found, userData_->PendingBonusWordsFound()));
    }
  }
  // Set after the loop, so the flag stands only once all the locales have been gone through.
  userData_->SetBadgesCountConverted(true);
}

void BadgesController::CheckMilestone() {
  const int total = userData_->GetBonusWordsTotalCount(language_);
  // There is no next badge if all were reached at the start. Otherwise the total has to equal the
  // milestone, so the words after it do not show the popup again.
  if (!next_ || total != settings_->MilestoneOf(*next_)) return;
  // Copied first, because SetupMilestones replaces next_.
  const Badge earned = *next_;
  SetupMilestones(total);
  unlockPopup_->Display(earned);
}

void BadgesInstaller(Container& container) {
  navigation::BindPopupFlowEntity<BadgeUnlockPopupFlowEntity>(container, BuildBadgeUnlockPopup);
  BindController<BadgesController>(container);
  BadgesViewInstaller(container);
}

}  // namespace lorvane::collections
