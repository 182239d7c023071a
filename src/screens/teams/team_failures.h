// What each failure of the team service means to the player, and to the controllers that keep the team's
// state.
#pragma once

#include <optional>
#include <variant>

#include "backend/lists/team_leaderboard_ui_service.h"
#include "backend/team/team_errors.h"
#include "contracts/tournament/screen_signals.h"
#include "engine/core/log.h"
#include "engine/text/localized_string.h"
#include "navigation/popups/popup_kind.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

struct TeamInfo;

struct TeamFailure {
  enum class Generic { Silence, Error, Maintenance };

  std::variant<Generic, LocalizedString> Message = Generic::Error;
  // Sent to the state controllers, which then refresh.
  std::optional<contracts::ServiceUpdateReason> Update;

  bool operator==(const TeamFailure&) const = default;
};

TeamFailure FailureOf(backend::GenericError error);
TeamFailure FailureOf(backend::GetAvailableTeamsError error);
TeamFailure FailureOf(backend::GetCurrentTeamMembersError error);
TeamFailure FailureOf(backend::GetTeamFullInfoError error);
TeamFailure FailureOf(backend::PrepareToShowTopLeaderboardRankedListError error);
TeamFailure FailureOf(backend::JoinTeamError error);
TeamFailure FailureOf(backend::QuitTeamError error);
TeamFailure FailureOf(backend::KickTeamMemberError error);
TeamFailure FailureOf(backend::UpdateTeamError error);
// Silent when the refusal is about a field, under which the form explains it.
TeamFailure FailureOf(backend::CreateTeamError error);

// The three codes that every operation shares. Their bits look like flags, and are none.
template <class Error>
bool IsGenericError(Error error) {
  return error == Error::UserNotEligible || error == Error::ServiceUnavailable ||
         error == Error::InnerException;
}

class TeamFailureReporter final : public Injectable {
 public:
  using Priority = navigation::PopupFlowPriority;

  // Nothing waits for the message.
  void Report(const TeamFailure& failure, Priority priority = Priority::High) const;

  template <class Error>
  void Report(const backend::ClientBundleError<Error>& error, Priority priority = Priority::High) const {
    log::Error("{}", error.ToString());
    Report(FailureOf(error.Error), priority);
  }

  // Whether the service is worth asking. If it is not, the player is told why.
  bool RequireOnline(const TeamInfo& info, std::string_view asker) const;

 private:
  void Show(const LocalizedString& message, Priority priority) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IServiceUpdateStream> serviceUpdates_{*this};
};

}  // namespace lorvane::screens
