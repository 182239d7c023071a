// How one operation's failure is told in the error enumeration E of another.
#pragma once

#include <string>

#include "backend/leaderboard/leaderboard_errors.h"
#include "backend/service/service_result.h"
#include "backend/team/team_errors.h"

namespace lorvane::backend {

// The error of the same number. Throws for a status that this version does not know.
template <class E, class Status>
ClientBundleError<E> StatusFailure(Status status) {
  const bool hasName = EnumText(status) != std::to_string(static_cast<int>(status));
  if (!hasName) throw UnknownStatus(status);
  return Failure(static_cast<E>(status));
}

// For the codes that every enumeration has.
template <class E, class Other>
ClientBundleError<E> SameFailure(const ClientBundleError<Other>& cause) {
  return Failure(static_cast<E>(cause.Error), cause.InnerException);
}

template <class E>
ClientBundleError<E> SeasonFailure(const ClientBundleError<GetCurrentSeasonInfoError>& cause) {
  switch (cause.Error) {
    case GetCurrentSeasonInfoError::GameIdNotFound: return Failure(E::GameIdNotFound);
    case GetCurrentSeasonInfoError::NoActiveSeason: return Failure(E::SeasonNotFound);
    case GetCurrentSeasonInfoError::NoActivePeriod: return Failure(E::NoActivePeriod);
    default: return SameFailure<E>(cause);
  }
}

template <class E>
ClientBundleError<E> TeamFailure(const ClientBundleError<GetCurrentTeamInfoError>& cause) {
  if (cause.Error == GetCurrentTeamInfoError::NotInTeam) return Failure(E::NotInTeam);
  return SameFailure<E>(cause);
}

}  // namespace lorvane::backend
