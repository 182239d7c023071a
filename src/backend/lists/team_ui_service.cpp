/*
 * Turns an awaited service answer into rows for a list. Each path awaits the request, collects the
 * player ids from the answer, has the name directory resolve them in one call, and joins names to
 * entries by position. Both team lists go through ShowTeams and differ only in the request they
 * hand it. The list is touched only by the final Show, so an error or exception before that leaves
 * the old rows standing.
 */
#include "backend/lists/team_ui_service.h"

#include "backend/lists/name_directory.h"
#include "backend/team/team_service.h"
#include "backend/user/authentication_network_service.h"

namespace lorvane::backend {

template <class E>
Task<ServiceResult<void, E>> TeamUiService::ShowTeams(
    RowList<TeamRow> list, Task<ServiceResult<std::vector<TeamBasicInfo>, E>> request,
    CancellationToken token) const try {
  const auto found = co_await std::move(request);
  // Request and result share E, so the request's own code and inner exception pass on unchanged.
  if (found.IsErr()) co_return found.Error();
  const std::vector<TeamBasicInfo>& teams = found.Value();
  // The loop below pairs teams[i] with owners[i], so the names must come back one for each id and
  // in the same order, duplicates included.
  const auto owners = co_await names_->OfPlayers(IdsOf(teams, &TeamBasicInfo::OwnerId), token);

  std::vector<TeamRow> rows;
  for (std::size_t i = 0; i < teams.size(); ++i) rows.push_back({teams[i], owners[i].DisplayName});
  list.Show(rows, std::nullopt, token);
  co_return Success();
} catch (...) {
  co_return CaughtFailure();
}

Task<ServiceResult<void, PrepareToShowSuggestedTeamsListError>>
TeamUiService::PrepareToShowSuggestedTeamsListAsync(RowList<TeamRow> list, std::int64_t userLevel,
                                                    TeamLanguage language, CancellationToken token) const {
  return ShowTeams(std::move(list), teams_->GetSuggestedTeamsAsync(userLevel, language, token), token);
}

Task<ServiceResult<void>> TeamUiService::PrepareToShowSearchedByNameTeamsListAsync(
    RowList<TeamRow> list, std::string name, CancellationToken token) const {
  return ShowTeams(std::move(list), teams_->SearchTeamsByNameAsync(std::move(name), token), token);
}

Task<ServiceResult<void, PrepareToShowCurrentTeamMembersListError>>
TeamUiService::PrepareToShowCurrentTeamMembersListAsync(RowList<TeamMemberRow> list,
                                                        CancellationToken token) const try {
  const auto found = co_await teams_->GetCurrentTeamMembersAsync(token);
  if (found.IsErr()) co_return found.Error();
  const std::vector<TeamMember>& members = found.Value();
  const auto ids = IdsOf(members, &TeamMember::UserId);
  const auto nameplates = co_await names_->OfPlayers(ids, token);

  std::vector<TeamMemberRow> rows;
  for (std::size_t i = 0; i < members.size(); ++i) {
    // The second field is the place in the list counted from one: the member at i = 0 gets 1.
    rows.push_back({members[i], static_cast<int>(i) + 1, nameplates[i].DisplayName, nameplates[i].PictureId});
  }
  // Ids and rows have the same order, so the index of the player's id is also that of the row to
  // pin.
  list.Show(rows, IndexOf(ids, authentication_->GetUserId()), token);
  co_return Success();
} catch (...) {
  co_return CaughtFailure();
}

}  // namespace lorvane::backend
