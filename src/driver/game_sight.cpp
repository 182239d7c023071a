/*
 * Answers questions about a running game from its scene, its services and its stage, and keeps
 * nothing but the host, so an answer is as of the call. Services picks the container that View,
 * Popups, IsBlocked, Level and TilesFor look in. Where a scene lacks the service behind View,
 * IsBlocked or Level, they give an empty answer; TilesFor instead throws unless the game view is
 * showing. Find works on the list that Ui gives.
 */
#include "driver/game_sight.h"

#include <algorithm>

#include "contracts/navigation/navigation_blocked_stream.h"
#include "engine/host/host.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "engine/text/utf8.h"
#include "game/level/current_level.h"
#include "game/rack/rack_letters.h"
#include "game/view/game_view_exposer.h"
#include "navigation/popups/queue/popup_flow.h"
#include "navigation/popups/standalone/popup_base.h"
#include "navigation/views/i_navigation_manager.h"

namespace lorvane::driver {

Container& GameSight::Services() {
  Scene* const scene = host_.Scenes().Current();
  // Until there is a current scene the host's own container answers, so callers need no check for
  // a scene.
  return scene ? scene->Services() : host_.Services();
}

std::string GameSight::SceneName() {
  const Scene* const scene = host_.Scenes().Current();
  return scene ? scene->Name() : std::string{};
}

contracts::ViewEntityId GameSight::View() {
  const auto* manager = Services().TryResolve<navigation::INavigationManager>();
  return manager ? manager->Value().CurrentId() : contracts::ViewEntityId::None;
}

std::vector<std::string> GameSight::Popups() {
  // Each by the name of the object that it sits on, as its paths begin.
  std::vector<Ref<navigation::PopupBase>> standalone =
      host_.GetStage().Root().GetAllInChildren<navigation::PopupBase>();
  std::erase_if(standalone, [](const Ref<navigation::PopupBase>& popup) {
    return !popup->IsVisible() || !popup->Object().IsActiveInHierarchy();
  });
  // A popup under no canvas sorts as depth 0. The sort is stable, so popups of equal depth keep
  // the order in which the tree gave them.
  const auto depth = [](const Ref<navigation::PopupBase>& popup) {
    const Ref<Canvas> canvas = popup->Object().GetInParents<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
  };
  std::ranges::stable_sort(standalone, {}, depth);

  std::vector<std::string> names;
  for (const Ref<navigation::PopupBase>& popup : standalone) names.push_back(popup->Object().Name());
  if (const auto* queue = Services().TryResolve<navigation::IPopupFlowManager>()) {
    for (const navigation::PopupFlowEntityId id : queue->Shown()) names.emplace_back(NameOf(id));
  }
  return names;
}

bool GameSight::IsBlocked() {
  const auto* blocked = Services().TryResolve<contracts::INavigationBlockedStream>();
  return blocked && blocked->IsBlocked();
}

std::optional<data::LevelData> GameSight::Level() {
  const auto* current = Services().TryResolve<game::CurrentLevel>();
  return current ? current->Value : std::nullopt;
}

std::vector<UiElement> GameSight::Ui() { return ListUiElements(host_.GetStage()); }

std::optional<UiElement> GameSight::Find(std::string_view pathTail) {
  std::vector<UiElement> matches = Ui();
  std::erase_if(matches, [&](const UiElement& element) { return !element.Matches(pathTail); });
  if (matches.empty()) return {};
  if (matches.size() == 1) return matches.front();
  // Say the tail "Play" matches a picture and a button: the button wins if it alone is tappable.
  // With two tappable matches, or none, the choice is left to the caller, who is told the first
  // two paths.
  if (std::ranges::count_if(matches, &UiElement::Tappable) == 1)
    return *std::ranges::find_if(matches, &UiElement::Tappable);
  throw DriverError(fmt::format("{} is ambiguous: {}, {}", pathTail, matches[0].Path, matches[1].Path));
}

std::vector<Vec2> GameSight::TilesFor(std::string_view word) {
  if (View() != contracts::ViewEntityId::Game) throw DriverError("The board is not showing");
  const game::RackTiles tiles =
      Services().Resolve<game::GameViewExposer>().rackLetters->TilesFor(utf8::ToUpper(word));
  // An empty word is refused here as well, so the points returned are never empty and a caller may
  // take the first.
  if (tiles.empty() || tiles.size() != utf8::Length(word))
    throw DriverError(fmt::format("The rack cannot spell {}", word));

  const Screen& screen = host_.GetStage().GetScreen();
  std::vector<Vec2> points;
  for (const auto& tile : tiles) points.push_back(screen.WorldToScreen(tile->Object().WorldCenter()));
  return points;
}

}  // namespace lorvane::driver
