/*
 * Stands in for an online games service with local settings and one JSON file. Marks are read at
 * injection, changed in memory and written straight after; joined with the configured ids, they
 * make the list that both loading and showing use.
 */
#include "desktop/system/games/local_games_service.h"

#include <algorithm>

#include "desktop/system/json_file.h"
#include "foundation/result_logging.h"
#include "foundation/settings/settings.h"
#include "platform/files.h"
#include "platform/journal.h"

namespace lorvane::desktop {

namespace {

using platform::SignInStatus;

constexpr std::string_view File = "achievements.json";
constexpr std::string_view Service = "games";

}  // namespace

void LocalGamesService::OnInjected() { marks_ = ReadJsonObjectOrEmpty(*files_, File); }

Task<SignInStatus> LocalGamesService::SignIn(std::string_view setting) {
  journal_->Record(Service, "sign-in");
  co_await NextFrame();
  // Success sticks: later sign-ins of either kind no longer look at their setting. After an error
  // or a cancel the setting is read again.
  if (signedIn_) co_return SignInStatus::Success;
  const auto status = (*settings_)[setting].OneOf<SignInStatus>({{"success", SignInStatus::Success},
                                                                 {"error", SignInStatus::InternalError},
                                                                 {"canceled", SignInStatus::Canceled}});
  signedIn_ = status == SignInStatus::Success;
  co_return status;
}

void LocalGamesService::Mark(std::string_view change, const std::string& id) {
  journal_->Record(Service, change, {{"id", id}});
  // An unlock is final: "reveal" then "unlock" ends as "unlock", and a later "reveal" changes
  // nothing.
  if (marks_[id] != change && marks_[id] != "unlock") {
    marks_.Set(id, change);
    unsaved_ = true;
  }
  // Called even if nothing changed, to retry a write that failed earlier.
  Save();
}

void LocalGamesService::Save() {
  // The flag is cleared only by a write that succeeds; a failure is logged and leaves it set.
  if (unsaved_) unsaved_ = !LogIfException(Try([this] { files_->Write(File, marks_.Dump()); })).IsOk();
}

Task<std::vector<platform::AchievementState>> LocalGamesService::LoadAchievementsAsync() {
  journal_->Record(Service, "load");
  co_await NextFrame();
  std::vector<platform::AchievementState> achievements;
  for (const ListedAchievement& listed : List()) achievements.push_back(listed.State);
  co_return achievements;
}

std::vector<ListedAchievement> LocalGamesService::List() const {
  const auto secrets = (*settings_)["hidden_achievements"].List<std::string>();
  std::vector<ListedAchievement> list;
  for (const auto& [role, setting] : (*settings_)["achievement_ids"].Members()) {
    const auto id = setting.As<std::string>();
    // Either mark ends the hiding: a secret one marked "reveal" is neither completed nor hidden.
    list.push_back({role,
                    {.Id = id,
                     .Completed = marks_[id] == "unlock",
                     .Hidden = std::ranges::count(secrets, role) > 0 && !marks_.Contains(id)}});
  }
  return list;
}

void LocalGamesService::ShowAchievementsUI() {
  journal_->Record(Service, "show");
  listRequested_.OnNext(List());
}

}  // namespace lorvane::desktop
