// The tab that ranks the best teams. It reloads each time it is shown.
#pragma once

#include <optional>
#include <string>

#include "backend/lists/row_list.h"
#include "backend/lists/rows.h"
#include "engine/ui/text_field.h"
#include "foundation/abstract_controller.h"
#include "presentation/kit/kit.h"
#include "screens/shared/icon_for_rank_delegate.h"
#include "screens/teams/team_ranked_row.h"
#include "screens/teams/view/top_teams.h"

namespace lorvane::backend {
class TeamLeaderboardUiService;
}

namespace lorvane::screens {

class RankingTaps;
class TeamFailureReporter;
class TeamTabsController;

struct TeamTopLeaderboardTabExposer {
  Ref<TextField> SearchInputField;
  Ref<TeamRankingView> List;
  Ref<SceneObject> EmptyNote;
  Ref<SceneObject> LoadingSpinner;
  IconForRankDelegate RankIcons;
};

// BuildTeamView binds the result as a value, from which exposer_ is injected.
TeamTopLeaderboardTabExposer AddTopLeaderboardTab(const presentation::Kit& kit,
                                                  const presentation::Box& page);

class TeamTopLeaderboardTabController final : public AbstractController<> {
 private:
  void InitializeController() override;
  // On failure it reports the error and keeps the earlier ranking.
  Task<> Load(CancellationToken token);
  // Searches the whole ranking each time, not the rows on show, so a changed text can bring back
  // teams that the last one removed.
  void Filter(const std::string& text);
  Task<> ServeRowTaps();

  Inject<TeamTopLeaderboardTabExposer> exposer_{*this};
  Inject<backend::TeamLeaderboardUiService> lists_{*this};
  Inject<TeamTabsController> tabs_{*this};
  Inject<TeamFailureReporter> failures_{*this};
  Inject<RankingTaps> taps_{*this};

  backend::RowList<backend::RankedRow> rows_;
  // Unfiltered, and replaced only by a load that succeeds. Filter reads it and must not narrow it.
  TopTeams ranking_;
  Subject<std::string> teamTapped_;
  // Each new showing of the tab resets it for its own load.
  std::optional<CancellationSource> loading_;
};

}  // namespace lorvane::screens
