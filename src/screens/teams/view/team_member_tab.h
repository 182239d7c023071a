// The tab that shows the player's team and everybody in it.
#pragma once

#include <cstdint>
#include <optional>

#include "backend/lists/row_list.h"
#include "backend/lists/rows.h"
#include "foundation/abstract_controller.h"
#include "presentation/kit/kit.h"
#include "screens/shared/icon_for_rank_delegate.h"
#include "screens/shared/ranked_row.h"
#include "screens/teams/emblems/team_logo_loader_delegate.h"

namespace lorvane::contracts {
class IAvatarChangedStream;
class IPseudoChangedStream;
}  // namespace lorvane::contracts

namespace lorvane::backend {
class IUserService;
class TeamUiService;
}  // namespace lorvane::backend

namespace lorvane::collections {
class AvatarLoader;
}

namespace lorvane::screens {

class RankingTaps;
class TeamController;
class TeamFailureReporter;
class TeamInfoPopupFlowEntity;
class TeamLeaderInfoPopupFlowEntity;
class TeamTabsController;
class TooltipBehaviour;
struct TeamInfo;

struct MemberItemModel {
  static MemberItemModel Of(const backend::TeamMemberRow& row);

  // Its score is the member's level, as they see it.
  RankedItemModel Ranked;
  backend::MemberRole Role{};
  int HelpCount = 0;
};

// Extends the shared ranked row, so the common builder and Show serve it too, and only the two
// details are added here.
struct MemberListItemExposer : LeaderboardListItemExposer {
  // Holds both the crown and its caption.
  Ref<SceneObject> leaderBanner;
  Ref<Label> helpCountText;
};

using MemberListView = presentation::StickyItemAsyncListAdapter<MemberListItemExposer, MemberItemModel>;

struct TeamMemberTabExposer {
  Ref<Button> TeamInfoButton;
  Ref<TeamLogoLoaderDelegate> TeamEmblem;
  Ref<Label> TeamName;
  Ref<Label> TeamMemberCount;
  Ref<MemberListView> MemberList;
  Ref<SceneObject> MemberListLoadingSpinner;
  // One for the whole tab: the handling of each row tap is given this same tooltip.
  Ref<TooltipBehaviour> ExcludeTooltip;
  IconForRankDelegate RankIcons;
};

TeamMemberTabExposer AddMemberTab(const presentation::Kit& kit, const presentation::Box& page);

class TeamMemberTabController final : public AbstractController<> {
 private:
  void InitializeController() override;
  // Handles each change of membership: it fills the header for a team, and otherwise drops the
  // running load and the rows.
  void Follow(const TeamInfo& info);
  // Completes only when the token is cancelled, not when the row has been filled.
  Task<> FillRow(std::shared_ptr<MemberListItemExposer> row, MemberItemModel model, bool isCurrentUser,
                 CancellationToken token);

  // Wraps LoadMembers for a visit to the tab: it first requires a connection, then shows the
  // spinner and records the outcome in isLoaded_.
  Task<> Load(CancellationToken token);
  // Fetches the rows and reports a failure itself; the result only says whether they were shown.
  // It leaves isLoaded_ to its caller.
  Task<bool> LoadMembers(CancellationToken token);
  // Like the loop for the info button, runs until the controller's lifetime ends, so it is started
  // just once.
  Task<> ServeRowTaps();
  Task<> ServeTeamInfoButton();
  // Takes a copy of the team, since the player's team may change while it waits for the user id or
  // the open popup.
  Task<> ShowTeamInfo(backend::TeamBasicInfo team);

  Inject<TeamMemberTabExposer> exposer_{*this};
  Inject<backend::TeamUiService> lists_{*this};
  Inject<backend::IUserService> userService_{*this};
  Inject<collections::AvatarLoader> avatars_{*this};
  Inject<contracts::IPseudoChangedStream> pseudoChanged_{*this};
  Inject<contracts::IAvatarChangedStream> avatarChanged_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<TeamTabsController> tabs_{*this};
  Inject<TeamFailureReporter> failures_{*this};
  Inject<RankingTaps> taps_{*this};
  Inject<TeamInfoPopupFlowEntity> teamInfoPopup_{*this};
  Inject<TeamLeaderInfoPopupFlowEntity> leaderPopup_{*this};

  backend::RowList<backend::TeamMemberRow> rows_;
  // Keeps no past taps; a tap counts only if ServeRowTaps is waiting for one.
  Subject<ClickedRankedItemModel> rowTapped_;
  // Covers the loads started by showing the tab. The reload after a row tap runs on the
  // controller's lifetime instead.
  std::optional<CancellationSource> loading_;
  // Until the player is no longer in the team.
  bool isLoaded_ = false;
};

}  // namespace lorvane::screens
