/*
 * Decides whether an update's gift is due and opens its popup. Both methods work with the last
 * seen index in the profile: start-up moves it forward for newcomers, and Check compares the list
 * with it.
 */
#include "engagement/update_reward/update_reward_controller.h"

#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"
#include "engagement/update_reward/update_reward_popup.h"
#include "engine/core/packaged.h"
#include "navigation/popups/popup_binding.h"

namespace lorvane::engagement {

void UpdateRewardController::InitializeController() {
  if (data::TutorialStatus::IsTutorialEnded(data::LevelKindEnum::Main, userData_->MainTutorialStep.Value())) {
    return;
  }
  // A player still in the tutorial is new, so the present gifts count as seen. With gifts 3 and 7
  // the mark becomes 7, and a later gift 8 will still be due.
  userData_->SetLastSeenUpdateReward(updateRewardList_->LargestIndex());
}

std::optional<Observable<Unit>> UpdateRewardController::Check() {
  const auto reward = updateRewardList_->FirstDue(userData_->LastSeenUpdateReward());
  if (!reward) return std::nullopt;
  // The mark is not moved here but on collecting, so a gift that was not collected is offered
  // again.
  return updateRewardPopupEntity_->DisplayPopup(*reward);
}

void UpdateRewardInstaller(Container& container) {
  container.BindValue(UpdateRewardList::Read(LoadConfig("update_rewards")));
  BindController<UpdateRewardController>(container);
  navigation::BindPopupFlowEntity<UpdateRewardPopupFlowEntity>(container, BuildUpdateRewardPopup);
}

}  // namespace lorvane::engagement
