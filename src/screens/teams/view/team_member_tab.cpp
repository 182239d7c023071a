/*
 * Builds the tab of the player's own team and keeps it in step with their membership. News from
 * the team controller fills the header, or empties the list when the player is in no team. Showing
 * the tab starts Load unless the members are loaded already; the backend rows then pass through
 * MemberItemModel::Of and reach FillRow, which serves one row until its token is cancelled. Rows
 * put their taps into rowTapped_, where ServeRowTaps takes them one at a time and may load the
 * list again. The info button has a similar loop of its own.
 */
#include "screens/teams/view/team_member_tab.h"

#include <algorithm>
#include <limits>

#include "backend/lists/team_ui_service.h"
#include "backend/user/user_service.h"
#include "collections/avatars/avatar_loader.h"
#include "foundation/token_helper.h"
#include "foundation/utilities/formatting.h"
#include "screens/shared/avatar_loader_delegate.h"
#include "screens/shared/loading_spinner.h"
#include "screens/shared/tooltip_behaviour.h"
#include "screens/teams/form/team_management_helper.h"
#include "screens/teams/popups/team_info_popup.h"
#include "screens/teams/popups/team_leader_info_popup.h"
#include "screens/teams/ranking_taps.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/team_failures.h"
#include "screens/teams/view/team_tabs_controller.h"

namespace lorvane::screens {
namespace {

namespace look = presentation::look;

constexpr float HeaderEmblemSize = 168;
constexpr float DetailIconSize = 36;

// Starts from the shared ranked row, hides its rewards and puts a line of details beside them,
// under the same parent.
MemberListItemExposer BuildMemberRow(presentation::Kit& kit) {
  MemberListItemExposer row{BuildRankedRow(kit, "items/star", "items/star")};
  row.rewards->SetActive(false);
  const auto details = kit.For(row.rewards->Parent()->AddChild("details")).Row();
  // Hands back the whole detail, not just its text, so that the leader's crown and caption can be
  // shown or hidden as one.
  const auto addDetail = [&](const char* name, std::string_view icon, Color tint) {
    const auto detail = details.Row(name).Gap(look::Step);
    detail.Icon(icon, DetailIconSize).Tinted(tint);
    return detail;
  };
  row.helpCountText = addDetail("helps", "icons/heart", look::Alert).Line("value").Sized(look::CaptionSize);
  const auto leader = addDetail("leader", "icons/crown", look::Amber);
  leader.Line(Text("Team/Leader")).Sized(look::CaptionSize);
  row.leaderBanner = leader;
  return row;
}

}  // namespace

MemberItemModel MemberItemModel::Of(const backend::TeamMemberRow& row) {
  // Clamped before the cast to int below, which could otherwise change the value: a level of -1
  // becomes 0, and 3,000,000,000 becomes the largest int.
  const auto level =
      std::clamp<std::int64_t>(PlayerTeamLevel(row.Member.Level), 0, std::numeric_limits<int>::max());
  return {.Ranked = {.UserId = row.Member.UserId,
                     .Rank = row.Rank,
                     .Score = static_cast<int>(level),
                     .DisplayName = row.DisplayName,
                     .ProfilePictureId = row.PictureId.value_or("")},
          .Role = row.Member.Role};
}

TeamMemberTabExposer AddMemberTab(const presentation::Kit& kit, const presentation::Box& page) {
  TeamMemberTabExposer tab{.RankIcons = IconForRankDelegate::Medals(kit)};
  const auto header = page.Row("header").FillWidth().Padding(Insets::Symmetric(look::Step, 0));
  tab.TeamEmblem = AsEmblem(header.Slot("emblem", HeaderEmblemSize));
  const auto words = header.Column("words").Gap(0).Align(anchor::Left).Grow();
  tab.TeamName = words.Title("name").Verbatim();
  tab.TeamMemberCount = words.Quantity("members", "icons/team");
  tab.TeamInfoButton = header.RoundButton("info", "icons/info");

  tab.MemberList = page.List<MemberListView>("members");
  tab.MemberList->SetRowTemplate(kit.Template("row", BuildMemberRow));
  tab.MemberListLoadingSpinner = page.Spinner().Hidden();
  tab.ExcludeTooltip = AddTooltip(page, presentation::Tone::Alert, Text("Team/Exclude"));
  return tab;
}

void TeamMemberTabController::InitializeController() {
  // Must be set before the subscription to WhenShown, which fires at once if the tab is already in
  // view and then loads through rows_.
  rows_ = {*exposer_->MemberList, MemberItemModel::Of,
           [this](int, std::shared_ptr<MemberListItemExposer> row, MemberItemModel model, bool isCurrentUser,
                  CancellationToken token) {
             return FillRow(std::move(row), std::move(model), isCurrentUser, token);
           }};

  // A successful load is kept for later visits. One that failed leaves isLoaded_ false, so coming
  // back to the tab tries again.
  tabs_->WhenShown(TeamTabId::Member)
      .Where([this] { return !isLoaded_; })
      .Subscribe([this] { Tasks.Forget(Load(ResetTokenSourceAsLinked(loading_, Lifetime()))); })
      .AddTo(Disposable);
  teamController_->Info().Subscribe([this](const TeamInfo& info) { Follow(info); }).AddTo(Disposable);
  // The tooltip is added to the page and not to a row, so it is closed when the rows move beneath
  // it.
  exposer_->MemberList->ScrollPositionChanged()
      .Subscribe([this] { exposer_->ExcludeTooltip->ForceCloseTooltip(); })
      .AddTo(Disposable);
  Tasks.Forget(ServeTeamInfoButton());
  Tasks.Forget(ServeRowTaps());
}

void TeamMemberTabController::Follow(const TeamInfo& info) {
  if (!info.IsInATeam()) {
    // The next team must not open on the members of this one.
    DisposeTokenSource(loading_);
    // Lets the tab load again once the player has joined another team.
    isLoaded_ = false;
    return exposer_->MemberList->RepopulateList({});
  }
  exposer_->TeamName->SetText(info.BasicInfo->Name);
  exposer_->TeamMemberCount->SetText(MemberCountText(*info.BasicInfo));
  exposer_->TeamEmblem->SetLogo(info.BasicInfo->Logo);
}

// Lasts as long as the row shows this member: the handlers below refer to its parameters and
// locals, which live in the coroutine's frame.
Task<> TeamMemberTabController::FillRow(std::shared_ptr<MemberListItemExposer> row, MemberItemModel model,
                                        bool isCurrentUser, CancellationToken token) {
  const RankedItemModel& member = model.Ranked;
  const bool isLeader = model.Role == backend::MemberRole::Admin;
  const auto showAvatar = [&](const std::string& pictureId) {
    row->avatarLoaderDelegate->SetProfilePicture(
        avatars_->GetProfilePictureAddress(member.UserId, pictureId));
  };
  row->Show(member, isCurrentUser, exposer_->RankIcons);
  row->helpCountText->SetText(FormatScore(model.HelpCount));
  row->leaderBanner->SetActive(isLeader);
  showAvatar(member.ProfilePictureId);

  // Declared after everything the handlers use, so it is destroyed first and ends them while those
  // are still there.
  CompositeDisposable whileShown;
  // The two streams carry only a new name or picture, with no user id, so no other member's row
  // may listen to them.
  if (isCurrentUser) {
    pseudoChanged_->Subscribe([&](const std::string& name) { row->displayNameText->SetText(name); })
        .AddTo(whileShown);
    avatarChanged_->Subscribe(showAvatar).AddTo(whileShown);
  }
  // The player can tap their own row, leader or not, and those of ordinary members. Another member
  // who is the leader gets no handler.
  if (isCurrentUser || !isLeader) {
    row->button->OnClickAsObservable()
        .Subscribe([&] {
          // Passed on instead of handled here, so that what follows a tap does not end when the
          // row is reused.
          rowTapped_.OnNext({isCurrentUser, member.UserId, member.DisplayName, row->RootRectTransform});
        })
        .AddTo(whileShown);
  }
  // Without this wait the frame would end at once and take the subscriptions with it.
  co_await WaitUntilCanceled(token);
}

Task<> TeamMemberTabController::Load(CancellationToken token) {
  if (!failures_->RequireOnline(teamController_->Info().Value(), "TeamMemberTabController")) co_return;
  // Held in a local so that the spinner is let go however the load ends, by an exception too.
  const Subscription spinner = ShowSpinnerIfSlow(exposer_->MemberListLoadingSpinner);
  // A cancelled load throws inside LoadMembers and skips this assignment, so it cannot mark the
  // list as loaded.
  isLoaded_ = co_await LoadMembers(token);
}

Task<bool> TeamMemberTabController::LoadMembers(CancellationToken token) {
  const auto shown = co_await lists_->PrepareToShowCurrentTeamMembersListAsync(rows_, token);
  // Comes before the error check, so a load that was cancelled reports no failure to the player.
  token.ThrowIfCancellationRequested();
  if (shown.IsErr()) failures_->Report(shown.Error());
  co_return shown.IsOk();
}

// Nothing listens to rowTapped_ while a tap is being handled, so further taps in that time are
// dropped, not queued.
Task<> TeamMemberTabController::ServeRowTaps() {
  while (true) {
    const ClickedRankedItemModel member = co_await rowTapped_.FirstAsync(Lifetime());
    const auto& pinned = exposer_->MemberList->StickyExternalExposer();
    const Ref<SceneObject> pinnedRow = pinned ? pinned->RootRectTransform : nullptr;
    // True means the list has to be read again. That goes straight to LoadMembers, with no spinner
    // and no change to isLoaded_.
    if (co_await taps_->HandleMemberTap(member, pinnedRow, exposer_->ExcludeTooltip, Lifetime())) {
      co_await LoadMembers(Lifetime());
    }
  }
}

Task<> TeamMemberTabController::ServeTeamInfoButton() {
  while (true) {
    co_await exposer_->TeamInfoButton->OnClickAsObservable().FirstAsync(Lifetime());
    // Waits until the popup has closed, so clicks made meanwhile open no second one. With no team
    // there is nothing to show.
    if (const auto team = teamController_->Info().Value().BasicInfo) co_await ShowTeamInfo(*team);
  }
}

Task<> TeamMemberTabController::ShowTeamInfo(backend::TeamBasicInfo team) {
  const auto userId = co_await userService_->GetUserIdAsync(Lifetime());
  Lifetime().ThrowIfCancellationRequested();
  if (userId.IsErr()) co_return log::Error("{}", userId.Error().ToString());

  // The owner gets the leader's popup; everyone else gets the plain one, told that this is their
  // current team.
  const Observable<Unit> closed =
      userId.Value() == team.OwnerId ? leaderPopup_->Display()
                                     : teamInfoPopup_->Display({.TeamInfo = team, .IsUserCurrentTeam = true});
  co_await closed.FirstAsync(Lifetime());
}

}  // namespace lorvane::screens
