/*
 * Decides which background is on show, from where the player is heading and what has been loaded.
 * Navigation and the board make requests, while the two background streams fill home_ and game_. A
 * request is remembered until the first home background arrives, and from then on it is applied at
 * once. Applying compares addresses, so a background that is already up is not shown again.
 */
#include "navigation/backgrounds/background_controller.h"

#include "contracts/level/board_scenery.h"
#include "engine/core/log.h"
#include "foundation/binding.h"
#include "navigation/views/i_navigation_manager.h"
#include "navigation/views/to_game_stream.h"
#include "presentation/backgrounds/background_exposer.h"
#include "presentation/backgrounds/background_theme_streams.h"

namespace lorvane::navigation {

using presentation::GameBackgroundInfo;
using presentation::HomeBackgroundInfo;

namespace {

// True while the view is still in transit, so the background changes along with the view and not
// after it. The calendar shares the home background.
bool IsEnteringHomeSide(const ViewState& state) {
  return state.NavigationState == NavigationState::Transiting &&
         (state.CurrentId() == ViewEntityId::Home || state.CurrentId() == ViewEntityId::DailyPuzzleCalendar);
}

}  // namespace

// The address is recorded here, so direct calls also count when Apply next compares.
void BackgroundController::SetBackground(const HomeBackgroundInfo& home) {
  shownAddress_ = home.Address;
  exposer_->TransitTo(home.Picture, home.Address);
}

void BackgroundController::SetBackground(const GameBackgroundInfo& game) {
  shownAddress_ = game.Address;
  if (board_) board_->SetRackColors(game.RackColor, game.RackReflectColor);
  exposer_->TransitTo(game.Picture, game.Address);
}

void BackgroundController::InitializeController() {
  navigation_->Where(IsEnteringHomeSide)
      .Subscribe([this] { Request(LoadableBackgroundType::Home); })
      .AddTo(Disposable);
  if (board_)
    board_->ReadyToOpen().Subscribe([this] { Request(LoadableBackgroundType::Game); }).AddTo(Disposable);
  // A new game background is just stored, and shows at the next request for one. This subscription
  // precedes the home one so that, if both streams deliver on subscribing, game_ is filled before
  // the first home background releases the waiting request.
  gameBackgrounds_->Subscribe([this](const std::optional<GameBackgroundInfo>& game) { game_ = game; })
      .AddTo(Disposable);
  homeBackgrounds_->Subscribe([this](const std::optional<HomeBackgroundInfo>& home) { OnHomeLoaded(home); })
      .AddTo(Disposable);
}

void BackgroundController::OnHomeLoaded(const std::optional<HomeBackgroundInfo>& home) {
  home_ = home;
  if (!home) return;
  // The first home background releases whatever was requested last, which may be the game's. Later
  // ones are stored for the next request, unless debug refresh is on, which skips both the request
  // and the address check.
  if (!std::exchange(started_, true)) {
    ApplyRequest();
  } else if (debugHomeBackgroundRefreshEnabled_) {
    SetBackground(*home);
  }
}

// A newer request replaces one that is still waiting, so just the last is applied.
void BackgroundController::Request(LoadableBackgroundType type) {
  requested_ = type;
  if (started_) ApplyRequest();
}

void BackgroundController::ApplyRequest() {
  requested_ == LoadableBackgroundType::Home ? Apply(home_, "Home") : Apply(game_, "Game");
}

// With nothing loaded, the old background stays up and shownAddress_ is unchanged, so a later
// request can still succeed.
template <class Info>
void BackgroundController::Apply(const std::optional<Info>& loaded, std::string_view kind) {
  if (!loaded) {
    log::Error("No {} Background to set", kind);
  } else if (loaded->Address != shownAddress_) {
    SetBackground(*loaded);
  }
}

void GameBackgroundsInstaller(Container& container) {
  BindStream<presentation::GameBackgroundThemeStream, presentation::IGameBackgroundStream,
             contracts::IGameBackgroundLoader>(container);
  BindController<BackgroundController>(container);
  BindStream<ToGameStream, contracts::IToGameStream, contracts::IGoToGame>(container);
}

}  // namespace lorvane::navigation
