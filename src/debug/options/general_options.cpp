/*
 * Declares the options for messages, saving, progress and events. Values typed in the console are
 * stored in the panel values, the debug settings or the profile, and the actions read them when
 * they run, not when they are declared. Each change of the main level goes through
 * UnlockMainLevel, which checks the range and keeps the profile and the team service in step.
 */
#include "debug/options/general_options.h"

#include "backend/sign_in/auth_controller.h"
#include "backend/team/team_service.h"
#include "contracts/events/actual_event.h"
#include "contracts/session/debug_settings.h"
#include "data/profile/user_data.h"
#include "data/puzzle/level_design_data.h"
#include "debug/options/panel_values.h"
#include "engine/text/culture.h"
#include "hud/common_injectables.h"
#include "modes/end_of_level/expert_mode_unlocked_popup.h"
#include "native/ads/policy/ad_config.h"
#include "navigation/popups/messages/message_popups.h"
#include "platform/files.h"

namespace lorvane::debug {
namespace {

// Indexed by the number of the enum value, in Describe and in the EventType option, so the order
// must follow the enum and a new value needs a name here.
constexpr std::string_view EventTypes[] = {"None", "Collection", "Leaderboard"};
// Tied in the same way to the order of the event themes.
constexpr std::string_view EventThemes[] = {"Default", "Pimbel",       "Kestrine",
                                            "Lorvane", "DraventaFlat", "Clover"};

// Without an event the result is an empty text.
std::string Describe(const std::optional<contracts::EventData>& event) {
  if (!event) return {};
  return fmt::format("{} ({}, {}) until {}", event->Id, EventTypes[static_cast<int>(event->Type)],
                     EventThemes[static_cast<int>(event->Theme)], event->EndDate().ToString());
}

// Drops the time of day. ParseDate reads the same short form of the current culture, so a date
// that is shown can be entered again.
std::string FormatDate(DateTime date) {
  return Culture::Current().FormatShortDate(std::chrono::year(date.Year()) / date.Month() / date.Day());
}

// An empty text stands for the earliest date.
std::optional<DateTime> ParseDate(std::string_view text) {
  if (text.empty()) return DateTime();
  const auto date = Culture::Current().ParseShortDate(text);
  // A text that is no date gives nothing, and the caller then leaves the profile as it was.
  if (!date) return std::nullopt;
  return DateTime(int{date->year()}, static_cast<int>(unsigned{date->month()}),
                  static_cast<int>(unsigned{date->day()}));
}

}  // namespace

void GeneralOptions::Declare(OptionList& options) {
  options.Category("General")
      .ReadOnly("PostGameInterstitialFrequency",
                [this] { return std::to_string(adConfig_->PostGameFrequency(*profile_)); })
      .Action("ReloadGame", [this] { authController_->Restart(); });

  // Makes the action for one popup. It refers to the popup's field in common_, and reads the
  // message when pressed, so the latest edit is the one shown.
  const auto showIn = [this](auto& popup) {
    return [this, &popup] { popup->DisplayMessage(panel_->SimpleMessage); };
  };
  options.Category("OpenSimpleMessage")
      .Variable("SimpleMessage", panel_->SimpleMessage)
      .Action("OpenSimpleNormalPriorityMessage", showIn(common_->SimpleNormalMessagePopupEntity))
      .Action("OpenSimpleHighPriorityMessage", showIn(common_->SimpleHighPriorityPopupFlowEntity))
      .Action("OpenSimpleExtremePriorityMessage", showIn(common_->SimpleExtremeMessagePopupEntity));

  // The two removals differ only in the flag given to GetPath. They delete a file and do not touch
  // the profile in memory.
  options.Category("Save")
      .Variable("DontSave", settings_->DontSave)
      .Action("RemoveLocalData", [this] { files_->Delete(data::UserData::GetPath(*files_, false)); })
      .Action("RemoveConnectedData", [this] { files_->Delete(data::UserData::GetPath(*files_, true)); });

  // Levels count from zero, so with 500 levels the last is 499. A selection out of range is
  // ignored, and the option then still reads the highest unlocked level.
  options.Category("Progression")
      .Variable("AllowLockedPuzzleAccess", settings_->AllowLockedPuzzleAccess)
      .Action("GoToLastLevel", [this] { UnlockMainLevel(common_->LevelDesign->nbLevel - 1); })
      .Integer(
          "LevelSelection", [this] { return profile_->HighestUnlockedMainLevel.Value(); },
          [this](int level) { UnlockMainLevel(level); })
      .Action("ShowExpertModeUnlocked", [this] { expertModePopup_->Display(); });

  options.Category("Event")
      .ReadOnly("Event", [this] { return Describe(events_->ActualEvent().Value()); })
      .Variable("EventType", EventTypes, panel_->EventType)
      .Variable("EventTheme", EventThemes, panel_->EventTheme)
      .Text(
          "LastRegisterEvent", [this] { return FormatDate(profile_->LastRegisteredEventDate()); },
          [this](const std::string& text) {
            if (const auto date = ParseDate(text)) profile_->SetLastRegisteredEventDate(*date);
          });
}

void GeneralOptions::UnlockMainLevel(int level) {
  // Checked before anything is written, so a bad level leaves no partial change.
  if (level < 0 || level >= common_->LevelDesign->nbLevel) return;
  profile_->UnlockMainLevel(level);
  profile_->LastPlayedMainLevel.SetValue(level);
  profile_->SetNextLevelForInterstitial(level);
  // The team learns the level in the background. The call is given this controller's lifetime, and
  // the local progress does not wait for it.
  Tasks.Forget(teamService_->SetMemberLevelAsync(level, Lifetime()));
}

}  // namespace lorvane::debug
