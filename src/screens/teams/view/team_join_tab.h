// The tab that lists teams to join: the suggested ones, or those found by name.
#pragma once

#include <optional>
#include <string>

#include "backend/lists/row_list.h"
#include "backend/lists/rows.h"
#include "engine/ui/text_field.h"
#include "foundation/abstract_controller.h"
#include "presentation/kit/kit.h"
#include "screens/teams/emblems/team_logo_loader_delegate.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::backend {
class TeamUiService;
}

namespace lorvane::screens {

class TeamController;
class TeamFailureReporter;
class TeamInfoPopupFlowEntity;
class TeamTabsController;

// A team to list and whether its row is open to the player; with no value given for the flag, the
// row counts as locked.
struct TeamItemModel {
  backend::TeamBasicInfo TeamInfo;
  bool IsUnlocked = false;
};

// Show can be const because it changes the objects behind the refs, not the refs themselves.
struct TeamListItemExposer {
  void Show(const TeamItemModel& model) const;

  Ref<SceneObject> RootRectTransform;
  Ref<engine::Button> Button;
  Ref<CanvasGroup> Group;
  Ref<TeamLogoLoaderDelegate> Emblem;
  Ref<Label> Name;
  Ref<SceneObject> Lock;
  Ref<Label> MemberCount;
};

using TeamListView = presentation::StickyItemAsyncListAdapter<TeamListItemExposer, TeamItemModel>;

struct TeamJoinTabExposer {
  Ref<TextField> SearchBarInputField;
  Ref<Button> SearchBarMagnifier;
  Ref<Label> SearchErrorText;
  Ref<TeamListView> TeamList;
  Ref<SceneObject> EmptyNote;
  Ref<SceneObject> TeamListLoadingSpinner;
};

// The refs it returns are bound as a value by BuildTeamView, and that is how they reach exposer_.
TeamJoinTabExposer AddJoinTab(const presentation::Kit& kit, const presentation::Box& page);

class TeamJoinTabController final : public AbstractController<> {
 private:
  // Loading and loaded states tell suggestions from a search, but LoadingFailed is shared, so by
  // itself it does not say which of the two failed.
  enum class State { None, LoadingSuggested, LoadingSearch, LoadedSuggested, LoadedSearch, LoadingFailed };

  void InitializeController() override;
  // Row and model are taken by value because a coroutine can stay suspended after its caller's
  // arguments are gone.
  Task<> FillRow(std::shared_ptr<TeamListItemExposer> row, TeamItemModel model, CancellationToken token);

  void ResetSearch();
  void Submit(const std::string& name);
  // With no name, the suggestions. It replaces the load that runs.
  void LoadTeams(std::string name);
  // The name is a copy for the same reason: the load may still be waiting when the caller's string
  // has been destroyed.
  Task<> Load(std::string name, CancellationToken token);
  Task<bool> Fetch(std::string name, CancellationToken token);

  Inject<TeamJoinTabExposer> exposer_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<backend::TeamUiService> lists_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<TeamTabsController> tabs_{*this};
  Inject<TeamFailureReporter> failures_{*this};
  Inject<TeamInfoPopupFlowEntity> teamInfoPopup_{*this};

  backend::RowList<backend::TeamRow> rows_;
  // Empty until a load has put a source in it.
  std::optional<CancellationSource> loading_;
  State state_ = State::None;
  // Of the last search that succeeded.
  std::string lastSearchedName_;
};

}  // namespace lorvane::screens
