/*
 * Answers for the loaded level and drags over the rack for the driver. Trace needs the game view
 * showing and as many tiles as letters before it sends anything, then runs a frame for the press,
 * for each further tile and for the release.
 */
#include "driver/driver.h"
#include "engine/host/host.h"
#include "engine/text/utf8.h"
#include "game/level/current_level.h"
#include "game/rack/rack_letters.h"
#include "game/view/game_view_exposer.h"

namespace lorvane::driver {

std::optional<data::LevelData> Driver::Level() {
  const auto* current = Services().TryResolve<game::CurrentLevel>();
  return current ? current->Value : std::nullopt;
}

void Driver::Trace(std::string_view word) {
  if (View() != contracts::ViewEntityId::Game) throw DriverError("The board is not showing");
  const game::RackTiles tiles =
      Services().Resolve<game::GameViewExposer>().rackLetters->TilesFor(utf8::ToUpper(word));
  if (tiles.empty() || tiles.size() != utf8::Length(word))
    throw DriverError(fmt::format("The rack cannot spell {}", word));

  const Screen& screen = GetHost().GetStage().GetScreen();
  const auto pointOf = [&](const auto& tile) { return screen.WorldToScreen(tile->Object().WorldCenter()); };
  Send(PointerPressed{pointOf(tiles.front())});
  // A tile's middle is worked out after the frame before it, so a tile that has moved meanwhile is
  // still met.
  for (std::size_t i = 1; i < tiles.size(); ++i) Send(PointerMoved{pointOf(tiles[i])});
  Release();
}

}  // namespace lorvane::driver
