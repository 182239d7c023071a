// What dresses a popup's card, as the player sees it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/canvas.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {

struct OrnamentLook {
  // In window pixels.
  Rect Card;
  std::vector<driver::UiElement> Pictures;
  // Where the ornament is drawn, against the card it dresses.
  int CardOrder = 0;
  int OrnamentOrder = 0;

  // Whether some picture shows past the card's edge, and every one touches the card.
  bool ReachesPastTheCard() const {
    bool past = false;
    for (const driver::UiElement& picture : Pictures) {
      if (picture.Bounds.Intersection(Card).IsEmpty()) return false;
      past = past || !Card.Contains(picture.Bounds.Min) || !Card.Contains(picture.Bounds.Max);
    }
    return past;
  }
};

// Throws when the popup's card has no ornament on show.
inline OrnamentLook LookAtOrnament(ScenarioTest& player, std::string_view popup) {
  const std::string card = fmt::format("{}/card", popup);
  const std::string ornament = card + "/decoration/ornament/";
  OrnamentLook look{.Card = player.Game().Element(card).Bounds};
  for (driver::UiElement& element : player.Game().Ui()) {
    if (element.Path.find(ornament) != std::string::npos) look.Pictures.push_back(std::move(element));
  }
  if (look.Pictures.empty()) throw std::runtime_error(fmt::format("{} shows no ornament", popup));
  look.CardOrder = player.Game().Element(card).Object->GetInParents<Canvas>()->SortingOrder();
  look.OrnamentOrder = look.Pictures.front().Object->GetInParents<Canvas>()->SortingOrder();
  return look;
}

}  // namespace lorvane
