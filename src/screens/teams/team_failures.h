// What each failure of the team service means to the player, and to the controllers that keep the team's
// state.
#pragma once

#include "backend/lists/team_leaderboard_ui_service.h"
#include "backend/team/team_errors.h"
#include "screens/shared/service_trouble.h"

namespace lorvane::screens {

struct TeamInfo;

ServiceFailure FailureOf(backend::GenericError error);
ServiceFailure FailureOf(backend::GetAvailableTeamsError error);
ServiceFailure FailureOf(backend::GetCurrentTeamMembersError error);
ServiceFailure FailureOf(backend::GetTeamFullInfoError error);
ServiceFailure FailureOf(backend::PrepareToShowTopLeaderboardRankedListError error);
ServiceFailure FailureOf(backend::JoinTeamError error);
ServiceFailure FailureOf(backend::QuitTeamError error);
ServiceFailure FailureOf(backend::KickTeamMemberError error);
ServiceFailure FailureOf(backend::UpdateTeamError error);
// Silent but for a player already in another team: a refusal of a field is told under the field, and one that
// gives no reason says nothing.
ServiceFailure FailureOf(backend::CreateTeamError error);

// The three codes that every operation shares. Their bits look like flags, and are none.
template <class Error>
bool IsGenericError(Error error) {
  return error == Error::UserNotEligible || error == Error::ServiceUnavailable ||
         error == Error::InnerException;
}

// As for the code alone, but a general error says whether the server could be reached at all.
template <class Error>
ServiceFailure FailureOf(const backend::ClientBundleError<Error>& error) {
  ServiceFailure failure = FailureOf(error.Error);
  if (failure.Message == decltype(failure.Message){ServiceFailure::Generic::Error})
    failure.Message = MessageOf(error);
  return failure;
}

// What the player hears of a team state in which the service is not worth asking. The state keeps the kind of
// failure that led to it.
ServiceFailure::Generic MessageOf(const TeamInfo& info);

// The team's reading of its failures; the message and the report are the shared ones.
class TeamFailureReporter final : public Injectable {
 public:
  using Priority = navigation::PopupFlowPriority;

  void Report(const ServiceFailure& failure, Priority priority = Priority::High) const;

  template <class Error>
  void Report(const backend::ClientBundleError<Error>& error, Priority priority = Priority::High) const {
    log::Error("{}", error.ToString());
    Report(FailureOf(error), priority);
  }

  // Whether the service is worth asking. If it is not, the player is told why.
  bool RequireOnline(const TeamInfo& info, std::string_view asker) const;

 private:
  Inject<ServiceTrouble> trouble_{*this};
};

}  // namespace lorvane::screens
