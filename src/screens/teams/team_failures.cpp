#include "screens/teams/team_failures.h"

#include "hud/common_injectables.h"
#include "navigation/popups/messages/message_popups.h"
#include "screens/teams/form/team_form.h"
#include "screens/teams/state/team_info.h"

namespace lorvane::screens {
namespace {

using contracts::ServiceUpdateReason;
using Generic = TeamFailure::Generic;

template <class Error>
TeamFailure Unreported(Error error) {
  return {error == Error::ServiceUnavailable ? Generic::Maintenance : Generic::Error};
}

template <class Error>
TeamFailure Reported(Error error) {
  if (error == Error::ServiceUnavailable)
    return {Generic::Maintenance, ServiceUpdateReason::ServerMaintenance};
  return {Generic::Error, ServiceUpdateReason::ServiceError};
}

template <class Error>
TeamFailure OfGenericWriteError(Error error) {
  return error == Error::UserNotEligible ? Unreported(error) : Reported(error);
}

template <class Flags>
bool HasAny(Flags value, Flags flags) {
  return (value & flags) != Flags{};
}

}  // namespace

TeamFailure FailureOf(backend::GenericError error) { return Reported(error); }

TeamFailure FailureOf(backend::GetAvailableTeamsError error) { return Reported(error); }

TeamFailure FailureOf(backend::GetCurrentTeamMembersError error) {
  if (error != backend::GetCurrentTeamMembersError::NotInTeam) return Reported(error);
  return {Generic::Silence, ServiceUpdateReason::NotInTeam};
}

TeamFailure FailureOf(backend::GetTeamFullInfoError) { return {Generic::Error}; }

TeamFailure FailureOf(backend::PrepareToShowTopLeaderboardRankedListError error) { return Unreported(error); }

TeamFailure FailureOf(backend::JoinTeamError error) {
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

TeamFailure FailureOf(backend::QuitTeamError error) {
  if (error != backend::QuitTeamError::UserNotInTeam) return Reported(error);
  return {Text("Team/NotInATeam"), ServiceUpdateReason::ServiceError};
}

TeamFailure FailureOf(backend::KickTeamMemberError error) { return Unreported(error); }

TeamFailure FailureOf(backend::UpdateTeamError error) {
  using enum backend::UpdateTeamError;
  if (IsGenericError(error)) return OfGenericWriteError(error);
  if (HasAny(error, NameIsBadBehaviour)) return {NameInvalidError()};
  if (HasAny(error, NameIsTooLong | NameIsTooShort)) return {NameLengthError()};
  if (HasAny(error, DescriptionIsBadBehaviour)) return {DescriptionInvalidError()};
  if (HasAny(error, DescriptionIsTooLong)) return {DescriptionLengthError()};
  return {Generic::Error};
}

TeamFailure FailureOf(backend::CreateTeamError error) {
  using enum backend::CreateTeamError;
  if (IsGenericError(error)) return OfGenericWriteError(error);
  if (HasAny(error, AlreadyInAnotherTeam)) return Reported(error);
  return {error == Error ? Generic::Error : Generic::Silence};
}

void TeamFailureReporter::Report(const TeamFailure& failure, Priority priority) const {
  if (failure.Update) serviceUpdates_->OnNext(*failure.Update);
  if (const auto* message = std::get_if<LocalizedString>(&failure.Message)) return Show(*message, priority);

  const Generic generic = std::get<Generic>(failure.Message);
  if (generic == Generic::Error) Show(*common_->GenericServiceErrorMessage, priority);
  if (generic == Generic::Maintenance) Show(*common_->GenericServiceMaintenanceMessage, priority);
}

bool TeamFailureReporter::RequireOnline(const TeamInfo& info, std::string_view asker) const {
  if (info.State == TeamState::Online) return true;
  const bool isMaintenance = info.State == TeamState::ServerMaintenance;
  if (info.State == TeamState::Unknown) {
    log::Error("{}: Team state missing", asker);
  } else if (!isMaintenance) {
    log::Error("{}: Bad team state {}", asker, backend::EnumText(info.State));
  }
  Report({isMaintenance ? Generic::Maintenance : Generic::Error});
  return false;
}

void TeamFailureReporter::Show(const LocalizedString& message, Priority priority) const {
  if (priority == Priority::Normal) common_->SimpleNormalMessagePopupEntity->DisplayMessage(message);
  if (priority == Priority::High) common_->SimpleHighPriorityPopupFlowEntity->DisplayMessage(message);
  if (priority == Priority::Extreme) common_->SimpleExtremeMessagePopupEntity->DisplayMessage(message);
}

}  // namespace lorvane::screens
