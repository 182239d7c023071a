/*
 * Subscribes the header to the streams that change it. A new view leads to ShowButtonsOf, which
 * refreshes the events, looks up the button sets for that view and passes them to the header. The
 * tournament is optional, and its subscriptions are made only when it is there. They all end with
 * Disposable.
 */
#include "hud/header/header_controller.h"

#include "contracts/level/level_streams.h"
#include "contracts/level/watering_can_process.h"
#include "contracts/navigation/to_game_stream.h"
#include "contracts/tournament/leaderboard_state.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/utilities/localization_access.h"
#include "hud/events/word_game_event_manager.h"
#include "hud/header/header_exposer.h"
#include "hud/header/header_sets.h"
#include "navigation/views/i_navigation_manager.h"
#include "navigation/views/navigation_back_stream.h"
#include "presentation/camera/camera_stack_manager.h"

namespace lorvane::hud {
namespace {

using contracts::LeaderboardInfo;
using contracts::LeaderboardPosition;
using contracts::LeaderboardState;
using contracts::ViewEntityId;
using navigation::ViewState;

// From the moment a move towards a view begins.
Observable<ViewEntityId> CurrentViews(const navigation::INavigationManager& navigation) {
  // States without a current view are dropped, so CurrentId is asked only where there is one.
  return navigation.Where([](const ViewState& state) { return state.HasValue && state.Current; })
      .Select([](const ViewState& state) { return state.CurrentId(); });
}

}  // namespace

void HeaderController::InitializeController() {
  cameras_->AddCanvasToStack(header_->Canvas);
  header_->CloseButton->OnClickAsObservable().Subscribe([this] { back_->RequestBack(); }).AddTo(Disposable);
  // The watering can's button follows this stream alone: EnableHeaderButtons does not touch it.
  wateringCanInUse_->Subscribe([this](bool inUse) { header_->WateringCanWalletButton->SetVisible(inUse); })
      .AddTo(Disposable);
  FollowViews();
  if (tournament_) FollowTournament();
}

// Game is filtered out of the navigation and taken from toGame_ instead. The same view twice in a
// row is handled once.
void HeaderController::FollowViews() {
  levelLoaded_
      ->Subscribe([this](const data::LevelData& level) {
        // Only remembered here. It takes effect the next time ShowButtonsOf runs.
        isDailyPuzzle_ = level.LevelKind() == data::LevelKindEnum::DailyPuzzle;
      })
      .AddTo(Disposable);

  // The board's buttons wait until its level is loaded, since they depend on its kind.
  CurrentViews(*navigation_)
      .Where([](ViewEntityId view) { return view != ViewEntityId::Game; })
      .Merge(toGame_->Select([] { return ViewEntityId::Game; }))
      .DistinctUntilChanged()
      .Subscribe([this](ViewEntityId view) { ShowButtonsOf(view); })
      .AddTo(Disposable);
}

void HeaderController::FollowTournament() {
  tournament_->Position()
      .Subscribe([this](const std::optional<LeaderboardPosition>& place) {
        // With no place the last text stays.
        if (place) header_->PositionText->SetText(GetRankPosition(*localization_, place->Position));
      })
      .AddTo(Disposable);

  CurrentViews(*navigation_)
      .Subscribe([this](ViewEntityId view) {
        // The place is read when the view changes. One that arrives later updates the text above,
        // but does not bring up the bubble until the next change of view.
        const auto place = tournament_->Position().Value();
        header_->PositionBubble->SetActive(view == ViewEntityId::EndOfGame && place && !place->IsResult);
      })
      .AddTo(Disposable);

  tournament_->Info()
      .Subscribe([this](const std::optional<LeaderboardInfo>& info) {
        // Missing info counts as Unknown, which shows neither error icon.
        ShowServerState(info ? info->State : LeaderboardState::Unknown);
      })
      .AddTo(Disposable);
}

void HeaderController::ShowButtonsOf(ViewEntityId view) {
  // The refresh comes before the buttons are set, because EnableHeaderButtons reads the actual
  // event to decide on the event wallet.
  if (view == ViewEntityId::Home || view == ViewEntityId::Game || view == ViewEntityId::Collection)
    events_->Refresh();
  // A view without sets leaves the buttons as they were.
  if (const auto sets = HeaderSetsOf(view, {isDailyPuzzle_, TournamentAllowsShop()})) {
    header_->EnableHeaderButtons(sets->Visible, sets->Interactable);
  }
}

void HeaderController::ShowServerState(LeaderboardState state) {
  const bool maintenance = state == LeaderboardState::ServerMaintenance;
  const bool noService = state == LeaderboardState::ServiceError;
  header_->ErrorIcons->SetActive(maintenance || noService);
  header_->MaintenanceIcon->SetEnabled(maintenance);
  header_->NoServiceIcon->SetEnabled(noService);
}

// False without a tournament, without info, or once there is a result. Any other state allows the
// shop, ServerMaintenance and ServiceError included.
bool HeaderController::TournamentAllowsShop() const {
  const auto info = tournament_ ? tournament_->Info().Value() : std::nullopt;
  return info && info->State != LeaderboardState::HasResult;
}

}  // namespace lorvane::hud
