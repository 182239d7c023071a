// Fills the tournament's view for one visit, and keeps the player's own row up to date.
#pragma once

#include <memory>

#include "backend/lists/row_list.h"
#include "backend/lists/rows.h"
#include "foundation/abstract_controller.h"
#include "screens/tournament/view/leaderboard_view_exposer.h"

namespace lorvane::contracts {
// Forward declarations are enough here: the header names these types in references and as
// arguments of Inject, and code that calls their members needs the full headers.
class IAvatarChangedStream;
class IPseudoChangedStream;
struct LeaderboardInfo;
}  // namespace lorvane::contracts

namespace lorvane::navigation {
class INavigationManager;
}

namespace lorvane::backend {
class IndividualLeaderboardUiService;
}

namespace lorvane::collections {
class AvatarLoader;
}

namespace lorvane::screens {

class LeaderBoardController;
class LeaderBoardCupController;
class ServiceTrouble;

// Bound by the installer in BuildLeaderboardView, in the container of the view it fills.
class LeaderBoardListController final : public AbstractController<> {
 public:
  explicit LeaderBoardListController(Ref<LeaderboardViewExposer> view) : view_(std::move(view)) {}

 private:
  using Row = std::shared_ptr<LeaderboardListItemExposer>;

  void InitializeController() override;
  void ShowSeason(const contracts::LeaderboardInfo& info);
  void ShowRanking(const contracts::LeaderboardInfo& info);
  void ShowServiceError(std::string_view problem, const contracts::LeaderboardInfo& info) const;
  Task<> LoadRunningLeaderboard(CancellationToken token);
  Task<> LoadLeaderboardResult(int seasonId, CancellationToken token);

  // The row and the model are passed by value, so the coroutine's frame holds its own share of the
  // one and its own copy of the other. Both stay valid while the task is suspended, even if the
  // caller's are gone.
  Task<> Configure(Row row, RankedItemModel model, bool isActualUser, CancellationToken token);
  void OnRowTapped(bool isActualUser) const;
  void UpdatePlayerName(const std::string& name) const;
  void UpdateProfilePicture(const std::string& pictureId) const;

  Inject<LeaderBoardController> leaderboard_{*this};
  Inject<LeaderBoardCupController> cups_{*this};
  Inject<backend::IndividualLeaderboardUiService> lists_{*this};
  // Bound by the same installer as this controller; without that binding the view's container
  // would have no loader of its own to inject.
  Inject<collections::AvatarLoader> avatarLoader_{*this};
  Inject<contracts::IPseudoChangedStream> pseudoChanged_{*this};
  Inject<contracts::IAvatarChangedStream> avatarChanged_{*this};
  Inject<navigation::INavigationManager> navigation_{*this};
  Inject<ServiceTrouble> trouble_{*this};

  Ref<LeaderboardViewExposer> view_;
  backend::RowList<backend::RankedRow> rows_;
};

}  // namespace lorvane::screens
