// Fills the league's two rankings, for the running period or its result, and answers taps on their rows.
#pragma once

#include <optional>
#include <string>

#include "backend/lists/team_leaderboard_ui_service.h"
#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "screens/teams/league/league_view_exposer.h"

namespace lorvane::contracts {
class IAvatarChangedStream;
class IPseudoChangedStream;
}  // namespace lorvane::contracts

namespace lorvane::collections {
class AvatarLoader;
}

namespace lorvane::screens {

class LeaderboardPseudoChangePopupFlowEntity;
class RankingTaps;
class ServiceTrouble;
class TeamController;
struct TeamLeagueInfo;

// Everything is private: the base class starts it through InitializeController, and the rest runs
// from subscriptions and tasks.
class LeagueListsController final : public AbstractController<> {
 private:
  void InitializeController() override;
  void WireRows();
  Task<> FillMemberRow(std::shared_ptr<LeaderboardListItemExposer> row, LeagueMemberItemModel model,
                       bool isActualUser, CancellationToken token);
  // Shared by FillMemberRow and UpdatePlayer, so that the pinned row is drawn like those in the
  // list.
  void ShowMember(const LeaderboardListItemExposer& row, const RankedItemModel& member,
                  bool isActualUser) const;
  // The member pointer picks the text to replace, either DisplayName or ProfilePictureId.
  void UpdatePlayer(std::string RankedItemModel::* field, const std::string& value);

  // False if there is no ranking in that state. It abandons the load that runs.
  bool Load(const TeamLeagueInfo& league);
  // Defined in the .cpp, which is enough while only Load calls it; a call from another file would
  // not find its body.
  template <class Answer>
  Task<> Await(Task<Answer> request, CancellationToken token);

  // Both loops are started once and end only when Lifetime() is cancelled or something they await
  // throws.
  Task<> ServeMemberTaps();
  Task<> ServeTeamTaps();

  Inject<LeagueViewExposer> exposer_{*this};
  Inject<backend::TeamLeaderboardUiService> service_{*this};
  Inject<collections::AvatarLoader> avatars_{*this};
  Inject<contracts::IPseudoChangedStream> pseudoChanged_{*this};
  Inject<contracts::IAvatarChangedStream> avatarChanged_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<ServiceTrouble> trouble_{*this};
  Inject<RankingTaps> taps_{*this};
  Inject<LeaderboardPseudoChangePopupFlowEntity> nameChange_{*this};

  // Filled once by WireRows and then passed to the service at each load.
  backend::LeagueLists lists_;
  // Fed by the handlers in FillMemberRow and read by ServeMemberTaps.
  Subject<ClickedRankedItemModel> memberTapped_;
  Subject<std::string> teamTapped_;
  // Empty until the first Load, by which InitializeController tells the first state from later
  // ones.
  std::optional<CancellationSource> loading_;
};

}  // namespace lorvane::screens
