// What can be read of a running game, whoever runs it: the driver, or a test that plays it in a real window.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/navigation/view_entity_id.h"
#include "data/level/level_data.h"
#include "driver/ui_elements.h"
#include "engine/core/container.h"

namespace lorvane::inline engine {
class Host;
}

namespace lorvane::driver {

// Something was asked that cannot be done now, such as tapping what is not there.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameSight {
 public:
  explicit GameSight(Host& host) : host_(host) {}

  // The current scene's container, which also sees the root's.
  Container& Services();
  std::string SceneName();
  // The view that is shown or being entered; None in a scene without views.
  contracts::ViewEntityId View();
  // The names of the popups on screen, the top one last: the board's explanations, which keep out of the
  // queue and behind it, then the queue's.
  std::vector<std::string> Popups();
  // Whether touches and the back key are being ignored.
  bool IsBlocked();
  // The level that was loaded last, if any.
  std::optional<data::LevelData> Level();
  std::vector<UiElement> Ui();
  // By a tail of its path. If several match, the one that is tappable; failing that, a DriverError.
  std::optional<UiElement> Find(std::string_view pathTail);
  // The middles of the rack's tiles that spell the word, in order, as screen pixels from the bottom left. A
  // DriverError if the board is not showing or its rack cannot spell the word.
  std::vector<Vec2> TilesFor(std::string_view word);

 private:
  Host& host_;
};

}  // namespace lorvane::driver
