/*
 * Carries out the player's team operations and reports each as a success or a typed failure. A
 * call first passes the gate, then asks the network service, then translates the server's status;
 * whatever is thrown on the way ends in CaughtFailure. The calls share the id of the current team,
 * which creating, joining or looking it up sets, and which quitting, a "not in team" answer or a
 * change of the authentication status clears. Edits of the team share one path, which needs that
 * id.
 */
#include "backend/team/team_service.h"

#include "backend/service/make_from.h"
#include "backend/team/team_delegate_manager.h"
#include "backend/team/team_network_service.h"
#include "backend/user/login_service.h"

namespace lorvane::backend {

namespace {

// The operations are coroutines whose whole body is a try block. A handler may co_return but not
// co_await, so anything that waits must stay in the try part.
class TeamService final : public ITeamService {
 public:
  // The gate's lambda holds the hooks by reference and reads the function at each check, so a hook
  // replaced later still takes effect. The hooks must therefore outlive this service.
  TeamService(TeamNetworkService& network, ILoginService& loginService, IInternalLoginService& login,
              const TeamDelegateManager& hooks)
      : network_(network),
        gate_(login, [&hooks](CancellationToken token) { return hooks.GetTeamUserEligibilityFunc(token); }),
        forgetTeamAtLogin_(
            loginService.UserAuthenticationStatusEvent().Subscribe([this] { currentTeamId_.reset(); })) {}

  Operation<TeamFullInfo, CreateTeamError> CreateTeamAsync(NewTeam team, std::int64_t userLevel,
                                                           CancellationToken token) override try {
    co_await gate_.Pass(token);
    const auto response = co_await network_.CreateTeamAsync(std::move(team), userLevel, token);
    // Both tests are needed: the optional is empty when the server's record had no id, and must
    // not be dereferenced then.
    if (HasFlags(response.Status, CreateTeamStatus::Ok) && response.TeamBasicInfo) {
      currentTeamId_ = response.TeamBasicInfo->Id;
      co_return Success(*response.TeamBasicInfo);
    }
    using enum CreateTeamError;
    // Names the reasons that creating a team can have. A status of 2 + 8 + 64 = 74 is Error with a
    // name and a description that are both too long.
    co_return Refusal(response.Status, NameIsBadBehaviour | NameIsTooLong | NameIsTooShort |
                                           DescriptionIsBadBehaviour | DescriptionIsTooLong |
                                           AlreadyInAnotherTeam);
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<void, JoinTeamError> JoinTeamAsync(std::string teamId, std::int64_t userLevel,
                                               CancellationToken token) override try {
    co_await gate_.Pass(token);
    // The id is passed as a copy, not moved, because it is needed again once the server has said
    // Ok.
    switch (const auto status = co_await network_.JoinTeamAsync(teamId, userLevel, token)) {
      using enum AddTeamMemberStatus;
      case Ok: currentTeamId_ = teamId; co_return Success();
      case AlreadyInAnotherTeam:
      case AlreadyInThisTeam:
      case InvalidTeamId:
      case LevelRequirementNotMet:
      case MaximumMemberReached:
      // The cast works because both enums share these numbers: LevelRequirementNotMet is 5 in
      // each.
      case Error: co_return Failure(static_cast<JoinTeamError>(status));
      // InvalidRole, RoleCannotAddMember and MustBeInTeamToAddMember also land here, having no
      // JoinTeamError to become.
      default: throw UnknownStatus(status);
    }
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<QuitTeamResult, QuitTeamError> QuitTeamAsync(CancellationToken token) override try {
    co_await gate_.Pass(token);
    switch (const auto status = co_await network_.QuitCurrentTeamAsync(token)) {
      using enum RemoveTeamMemberStatus;
      case Ok:
      case OwnerChanged:
      // The player is out of the team in all three cases, so the id is dropped. The number passes
      // unchanged into QuitTeamResult, which must keep 1, 2 and 4 for them.
      case LastMemberLeft: currentTeamId_.reset(); co_return Success(static_cast<QuitTeamResult>(status));
      case UserNotInTeam:
      case Error: co_return Failure(static_cast<QuitTeamError>(status));
      default: throw UnknownStatus(status);
    }
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<void, KickTeamMemberError> KickTeamMemberAsync(std::string userId,
                                                           CancellationToken token) override try {
    co_await gate_.Pass(token);
    switch (const auto status = co_await network_.RemoveTeamMemberAsync(std::move(userId), token)) {
      using enum RemoveTeamMemberStatus;
      case Ok: co_return Success();
      case UserNotInTeam:
      case InvalidPermission:
      case Error: co_return Failure(static_cast<KickTeamMemberError>(status));
      // OwnerChanged and LastMemberLeft are results of quitting; here they count as unknown.
      default: throw UnknownStatus(status);
    }
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<void, SetMemberLevelError> SetMemberLevelAsync(std::int64_t userLevel,
                                                           CancellationToken token) override try {
    co_await gate_.Pass(token);
    switch (const auto status = co_await network_.SetMemberLevelAsync(userLevel, token)) {
      case UpdateMemberLevelStatus::Ok: co_return Success();
      case UpdateMemberLevelStatus::NotInTeam: co_return LeftTeam<SetMemberLevelError>();
      default: throw UnknownStatus(status);
    }
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<TeamInfoWithMembers, GetCurrentTeamInfoError> GetCurrentTeamInfoAsync(
      CancellationToken token) override try {
    co_await gate_.Pass(token);
    const auto response = co_await network_.GetCurrentTeamInfoAsync(token);
    // This answer has no status of its own, so a missing record is the only sign that the player
    // has no team.
    if (!response.TeamInfo) co_return LeftTeam<GetCurrentTeamInfoError>();
    co_return Success(*response.TeamInfo);
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<std::string, GetCurrentTeamInfoError> GetCurrentTeamIdAsync(CancellationToken token) override
      try {
    co_await gate_.Pass(token);
    // Asks the server only while the id is unknown. Having no team is not remembered, so a player
    // without one causes a request each time.
    if (!currentTeamId_) {
      const auto team = co_await GetCurrentTeamInfoAsync(token);
      // Both operations have the same error type, so the reason is passed on as it is.
      if (team.IsErr()) co_return team.Error();
      currentTeamId_ = team.Value().BasicInfo.Id;
    }
    co_return Success(*currentTeamId_);
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<std::vector<TeamMember>, GetCurrentTeamMembersError> GetCurrentTeamMembersAsync(
      CancellationToken token) override try {
    co_await gate_.Pass(token);
    const auto response = co_await network_.GetCurrentTeamMembersAsync(token);
    switch (response.Status) {
      case GetCurrentTeamMembersStatus::Ok: co_return Success(response.Members);
      case GetCurrentTeamMembersStatus::NotInTeam: co_return LeftTeam<GetCurrentTeamMembersError>();
      default: throw UnknownStatus(response.Status);
    }
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<TeamFullInfo, GetTeamFullInfoError> GetTeamFullInfoAsync(std::string teamId,
                                                                     CancellationToken token) override try {
    co_await gate_.Pass(token);
    const auto response = co_await network_.GetTeamFullInfoAsync(std::move(teamId), token);
    // Concerns whichever team was asked for, so the player's own id is left alone, unlike in
    // LeftTeam.
    if (!response.TeamInfo) co_return Failure(GetTeamFullInfoError::TeamNotFound);
    co_return Success(*response.TeamInfo);
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<std::vector<TeamBasicInfo>, GetAvailableTeamsError> GetSuggestedTeamsAsync(
      std::int64_t userLevel, TeamLanguage language, CancellationToken token) override try {
    co_await gate_.Pass(token);
    const auto response = co_await network_.GetAvailableTeamsAsync(userLevel, language, token);
    switch (response.Status) {
      case GetAvailableTeamStatus::Ok: co_return Success(response.Teams);
      case GetAvailableTeamStatus::AlreadyInTeam: co_return Failure(GetAvailableTeamsError::AlreadyInTeam);
      default: throw UnknownStatus(response.Status);
    }
  } catch (...) {
    co_return CaughtFailure();
  }

  Operation<std::vector<TeamBasicInfo>, GenericError> SearchTeamsByNameAsync(std::string name,
                                                                             CancellationToken token) override
      try {
    co_await gate_.Pass(token);
    co_return Success((co_await network_.SearchTeamsByNameAsync(std::move(name), token)).Teams);
  } catch (...) {
    co_return CaughtFailure();
  }

  // Each setter passes only the reasons its own field can have; EditTeam adds those common to all
  // edits.
  Edit SetTeamNameAsync(std::string name, CancellationToken token) override {
    using enum UpdateTeamError;
    return EditTeam(TeamEdit::Name(name), NameIsBadBehaviour | NameIsTooLong | NameIsTooShort, token);
  }

  Edit SetTeamDescriptionAsync(std::string description, CancellationToken token) override {
    using enum UpdateTeamError;
    return EditTeam(TeamEdit::Description(description), DescriptionIsBadBehaviour | DescriptionIsTooLong,
                    token);
  }

  Edit SetTeamLogoAsync(std::string logo, CancellationToken token) override {
    return EditTeam(TeamEdit::Logo(logo), UpdateTeamError::LogoIsTooLong, token);
  }

  Edit SetTeamMinLevelToJoinAsync(std::int64_t minLevelToJoin, CancellationToken token) override {
    return EditTeam(TeamEdit::MinLevelToJoin(minLevelToJoin), UpdateTeamError::MinLevelToJoinIsTooLow, token);
  }

  Edit SetTeamVisibilityAsync(TeamVisibility visibility, CancellationToken token) override {
    return EditTeam(TeamEdit::Visibility(visibility), UpdateTeamError::VisibilityIsInvalid, token);
  }

 private:
  Edit EditTeam(TeamEdit edit, UpdateTeamError reasons, CancellationToken token) try {
    co_await gate_.Pass(token);
    // The request itself doesn't carry this id: the network service needs it to drop the team from
    // its cache. If it isn't known yet, the edit costs one more request.
    const auto teamId = co_await GetCurrentTeamIdAsync(token);
    // The lookup's error is of another type and can't be returned from here, so it is thrown and
    // the handler below makes a failure of it.
    if (teamId.IsErr()) throw std::runtime_error("Could not get team id");
    const auto status = co_await network_.EditTeamAsync(teamId.Value(), std::move(edit), token);
    if (HasFlags(status, UpdateTeamStatus::Ok)) co_return Success();
    // For a new name the reasons are 4 + 8 + 16 = 28, and with 128 and 256 added the mask is 412.
    co_return Refusal(status, reasons | UpdateTeamError::UserNotInTeam | UpdateTeamError::InvalidPermission);
  } catch (...) {
    co_return CaughtFailure();
  }

  // For answers that say the player has no team: the remembered id must be wrong by then, perhaps
  // after a kick by another member. E can be any error enum that has NotInTeam.
  template <class E>
  ClientBundleError<E> LeftTeam() {
    currentTeamId_.reset();
    return Failure(E::NotInTeam);
  }

  TeamNetworkService& network_;
  ServiceGate gate_;
  // Empty means not known, which is not the same as having no team.
  std::optional<std::string> currentTeamId_;
  // Declared after the id that its callback resets, so it is destroyed first and can't touch an id
  // that is already gone.
  Subscription forgetTeamAtLogin_;
};

}  // namespace

void TeamServiceInstaller(Container& container) {
  container.Bind<TeamDelegateManager>();
  // The types after the first follow the order of the constructor's parameters; change the two
  // together.
  container.BindFactory<TeamNetworkService>(
      MakeFrom<TeamNetworkService, HttpService, Endpoints, AuthenticationNetworkService, UserDelegateManager,
               IIoService, IClock>);
  // The class is local to this file, so others reach it only as ITeamService.
  container.BindFactory<TeamService, ITeamService>(
      MakeFrom<TeamService, TeamNetworkService, ILoginService, IInternalLoginService, TeamDelegateManager>);
}

}  // namespace lorvane::backend
