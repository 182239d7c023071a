/*
 * Gives the debug console its entries for tutorials, unlocks, hints and word counts. Declare runs
 * the two helpers first and then adds the update and rating entries itself. Declaring only hands
 * over lambdas, accessor pairs and one panel variable; the profile and the controllers are read or
 * changed later, when an entry is used. The profile is the state shared by nearly all of it, while
 * the bonus word count and the badge milestones also go through their own controllers.
 */
#include "debug/options/progress_options.h"

#include "collections/badges/badges_controller.h"
#include "data/profile/user_data.h"
#include "data/puzzle/level_design_data.h"
#include "data/tutorial/tutorial_status.h"
#include "data/words/corpus.h"
#include "debug/options/panel_values.h"
#include "engine/core/clock.h"
#include "game/hints/letter_hint_controller.h"
#include "hud/common_injectables.h"
#include "modes/bonus_words/bonus_words_controller.h"

namespace lorvane::debug {

using data::UserData;

void ProgressOptions::Declare(OptionList& options) {
  DeclareTutorials(options);
  DeclareHintsAndWords(options);
  options.Category("Update").Property("SetLastSeenUpdateReward", *profile_, &UserData::LastSeenUpdateReward,
                                      &UserData::SetLastSeenUpdateReward);
  options.Category("Rating")
      .Property("GameRated", *profile_, &UserData::GameRated, &UserData::SetGameRated)
      .Property("GameFeedbackShown", *profile_, &UserData::GameFeedbackShown,
                &UserData::SetGameFeedbackShown);
}

void ProgressOptions::DeclareTutorials(OptionList& options) {
  // The lambdas below capture this reference by reference, which ties them to the UserData object
  // and not to the local name. They stay usable after the method returns, for as long as the
  // profile itself lives.
  UserData& profile = *profile_;
  // Builds the action that empties one save slot. The inner lambda copies the pointer and the slot
  // because it outlives this call. It asks the clock for the day when it runs, so a reset made
  // after midnight carries the new date and not the date of declaration.
  const auto emptying = [this](data::GameSaveType slot) {
    return [this, slot] { profile_->SetSaveData({slot, clock_->Today(), 0}); };
  };

  options.Category("Collection")
      .Action("ResetCollectionTutorial", [&profile] { profile.SetNewCollectionExplained(false); })
      .Action("ResetCollectionTutorialSteps", [&profile] { profile.SetCollectionTutorialStep(0); });

  options.Category("Main Puzzle")
      .ReadOnly("GetMainPuzzlesCount", [this] { return std::to_string(common_->LevelDesign->nbLevel); })
      .Action("CompleteMainTutorialSteps",
              [&profile] {
                // The last step is looked up for the main level kind rather than written as a
                // number, so this entry follows TutorialStatus if steps are added.
                profile.MainTutorialStep.SetValue(
                    data::TutorialStatus::GetLastTutorialStep(data::LevelKindEnum::Main));
              })
      .Action("ResetMainTutorialSteps", [&profile] { profile.MainTutorialStep.SetValue(0); })
      .Action("ResetHighestUnlockedMainLevel", emptying(data::GameSaveType::HighestUnlockedMainLevel))
      .Property("FirstBountyExplained", profile, &UserData::FirstBountyExplained,
                &UserData::SetFirstBountyExplained);

  // The save slot, the tutorial step and the three flags each have their own entry, so replaying
  // the daily tutorial from a fresh state takes several of them.
  options.Category("Daily Puzzle")
      .ReadOnly("GetDailyPuzzlesCount", [this] { return std::to_string(common_->LevelDesign->nbDailyLevel); })
      .Action("ResetDailyLevelSave", emptying(data::GameSaveType::DailyLevelSave))
      .Action("ResetDailyTutorialSteps", [&profile] { profile.DailyTutorialStep.SetValue(0); })
      .Property("DailyPuzzleTutorialDisplayed", profile, &UserData::DailyPuzzleTutorialDisplayed,
                &UserData::SetDailyPuzzleTutorialDisplayed)
      .Property("DailyPuzzleUnlocked", profile, &UserData::DailyPuzzleUnlocked,
                &UserData::SetDailyPuzzleUnlocked)
      .Property("DailyPuzzleMessageShown", profile, &UserData::DailyPuzzleMessageShown,
                &UserData::SetDailyPuzzleMessageShown);

  options.Category("Tutorials")
      .Action("ResetNavigationTutorial", [&profile] { profile.SetNavigationTutorialShown(0); })
      .Action("ResetExpertModeExplained", [&profile] { profile.SetExpertModeExplained(false); });
}

void ProgressOptions::DeclareHintsAndWords(OptionList& options) {
  using game::LetterHintController;
  UserData& profile = *profile_;

  options.Category("Hints")
      .Property("LetterHintLocked", *letterHint_, &LetterHintController::GetLetterHintLocked,
                &LetterHintController::SetLetterHintLocked)
      .Property("LetterHintPopupShown", *letterHint_, &LetterHintController::GetLetterHintPopupShown,
                &LetterHintController::SetLetterHintPopupShown)
      .Property("WateringCanHintPopupShown", profile, &UserData::WateringCanTutoDone,
                &UserData::SetWateringCanTutoDone)
      .Property("WateringCanHintUnlocked", profile, &UserData::WateringCanUnlocked,
                &UserData::SetWateringCanUnlocked);

  options.Category("Bonus Words")
      .Variable("SetAnimateBonusWordCountChange", panel_->AnimateBonusWordCountChange)
      .Integer(
          "SetPendingBonusWordsFoundCount", [this] { return bonusWords_->DebugGetPendingBonusWordsFound(); },
          [this](int count) {
            // The animation flag is read at the moment the count is set. To see the change
            // animated, switch the flag on first and then enter the count.
            bonusWords_->DebugSetPendingBonusWordsFound(count, panel_->AnimateBonusWordCountChange);
          })
      .Property("FirstBonusWordFound", profile, &UserData::FirstBonusWordFound,
                &UserData::SetFirstBonusWordFound);

  options.Category("Badges")
      .Integer(
          "BonusWordsCount",
          [this] { return profile_->GetBonusWordsTotalCount(common_->Corpus->Language()); },
          [this](int total) {
            // The total is kept per language, so the entry reads and writes the count of the
            // current corpus only. The milestones are then set up from the same total, since
            // storing it in the profile does not pass it to the badges controller here.
            profile_->SetBonusWordsTotalCount(common_->Corpus->Language(), total);
            badges_->SetupMilestones(total);
          })
      .Property("BadgeOverviewExplained", profile, &UserData::BadgeOverviewExplained,
                &UserData::SetBadgeOverviewExplained);
}

}  // namespace lorvane::debug
