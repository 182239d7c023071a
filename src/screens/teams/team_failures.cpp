/*
 * Maps the error codes of the team services to a ServiceFailure: a message for the player and,
 * where the kept team state may be out of date, a reason to refresh it. Most overloads fall back
 * on the shared reading of an error, with or without its reason, and handle by hand the codes that
 * need a text of their own. The reporter passes the result on to the shared trouble service, and
 * also turns a team state that is not online into a message.
 */
#include "screens/teams/team_failures.h"

#include "screens/teams/form/team_form.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::screens {
namespace {

using contracts::ServiceUpdateReason;
using Generic = ServiceFailure::Generic;

template <class Error>
ServiceFailure Reported(Error error) {
  return FailureOf(TroubleOf(error));
}

// The message alone: the states need not refresh.
template <class Error>
ServiceFailure Unreported(Error error) {
  return {Reported(error).Message};
}

// For creating and updating a team: ineligibility gives its message without a reason to refresh,
// the other codes give both.
template <class Error>
ServiceFailure OfGenericWriteError(Error error) {
  return error == Error::UserNotEligible ? Unreported(error) : Reported(error);
}

// True when at least one bit is shared: a value with just NameIsTooShort set passes for
// NameIsTooLong | NameIsTooShort.
template <class Flags>
bool HasAny(Flags value, Flags flags) {
  return (value & flags) != Flags{};
}

}  // namespace

ServiceFailure FailureOf(backend::GenericError error) { return Reported(error); }

ServiceFailure FailureOf(backend::GetAvailableTeamsError error) { return Reported(error); }

// NotInTeam shows nothing to the player but still carries its reason, so the state can catch up.
ServiceFailure FailureOf(backend::GetCurrentTeamMembersError error) {
  if (error != backend::GetCurrentTeamMembersError::NotInTeam) return Reported(error);
  return {Generic::Silence, ServiceUpdateReason::NotInTeam};
}

// The code itself is ignored. When it arrives in a ClientBundleError, the overload in the header
// replaces this Generic::Error with a message drawn from the whole error.
ServiceFailure FailureOf(backend::GetTeamFullInfoError) { return {Generic::Error}; }

ServiceFailure FailureOf(backend::PrepareToShowTopLeaderboardRankedListError error) {
  return Unreported(error);
}

// The two codes that contradict the kept state, by saying that the player already has a team,
// carry a reason to refresh. The refusals about the chosen team are a text alone.
ServiceFailure FailureOf(backend::JoinTeamError error) {
  using enum backend::JoinTeamError;
  switch (error) {
    case AlreadyInAnotherTeam: return {Text("Team/AlreadyInAnotherTeam"), ServiceUpdateReason::ServiceError};
    case AlreadyInThisTeam: return {Text("Team/AlreadyInThisTeam"), ServiceUpdateReason::ServiceError};
    case InvalidTeamId: return {Text("Team/TeamDoesNotExist")};
    case LevelRequirementNotMet: return {Text("Team/LevelTooLow")};
    case MaximumMemberReached: return {Text("Team/TeamFull")};
    default: return Reported(error);
  }
}

ServiceFailure FailureOf(backend::QuitTeamError error) {
  if (error != backend::QuitTeamError::UserNotInTeam) return Reported(error);
  return {Text("Team/NotInATeam"), ServiceUpdateReason::ServiceError};
}

ServiceFailure FailureOf(backend::KickTeamMemberError error) { return Unreported(error); }

ServiceFailure FailureOf(backend::UpdateTeamError error) {
  using enum backend::UpdateTeamError;
  // Tested before the flags, because the bits of a generic code could match them and give a
  // message about the name or the description.
  if (IsGenericError(error)) return OfGenericWriteError(error);
  // The first match wins, so the player hears of one fault at a time: a name that is too long
  // together with a refused description gives the name's message.
  if (HasAny(error, NameIsBadBehaviour)) return {NameInvalidError()};
  if (HasAny(error, NameIsTooLong | NameIsTooShort)) return {NameLengthError()};
  if (HasAny(error, DescriptionIsBadBehaviour)) return {DescriptionInvalidError()};
  if (HasAny(error, DescriptionIsTooLong)) return {DescriptionLengthError()};
  return {Generic::Error};
}

ServiceFailure FailureOf(backend::CreateTeamError error) {
  using enum backend::CreateTeamError;
  if (IsGenericError(error)) return OfGenericWriteError(error);
  if (HasAny(error, AlreadyInAnotherTeam)) return Reported(error);
  return {Generic::Silence};
}

void TeamFailureReporter::Report(const ServiceFailure& failure, Priority priority) const {
  trouble_->Report(failure, priority);
}

ServiceFailure::Generic MessageOf(const TeamInfo& info) {
  if (info.State == TeamState::ServerMaintenance) return Generic::Maintenance;
  if (info.State == TeamState::ServiceError) return info.ServerOutOfReach ? Generic::Error : Generic::Refused;
  // The service answered, and its answer was a refusal or could not be read.
  return info.State == TeamState::InnerError ? Generic::Refused : Generic::Error;
}

// Unknown and unexpected states are logged with the asker's name; maintenance is told to the
// player without a log entry.
bool TeamFailureReporter::RequireOnline(const TeamInfo& info, std::string_view asker) const {
  if (info.State == TeamState::Online) return true;
  if (info.State == TeamState::Unknown) {
    log::Error("{}: Team state missing", asker);
  } else if (info.State != TeamState::ServerMaintenance) {
    log::Error("{}: Bad team state {}", asker, backend::EnumText(info.State));
  }
  Report({MessageOf(info)});
  return false;
}

}  // namespace lorvane::screens
